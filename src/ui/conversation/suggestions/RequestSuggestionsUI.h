#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ButtonUI;
class Canvas;
class CanvasGroup;
class SuggestionsUI;
class SwipeDetection;

/// Stands in for the carousel when the learner wants suggestions only on request: two buttons and a swipe up open it.
/// It gives way to a recording, and comes back when that came to nothing.
class RequestSuggestionsUI : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ListenToControls();
    void ListenToConversation();
    void OpenSuggestions(bool startWithCustom);
    void Dismiss();
    void ShowIfStillWanted();
    void MoveUp();

    Ref<ButtonUI> showButton;
    Ref<ButtonUI> showCustomButton;
    Ref<SuggestionsUI> suggestionsUI;
    Ref<Object> buttonContainer;
    Ref<CanvasGroup> fadeAlphaGroup;
    Ref<Canvas> canvas;
    Ref<SwipeDetection> swipeDetection;

    Sequence _moveUpSequence;
    Tween _fade;
    bool _isActive = false;
    /// The carousel has asked for the panel, and the learner has neither opened it nor sent a turn since.
    bool _wasActive = false;
    bool _isSpeechDetectionActive = false;
};

}  // namespace Velquor
