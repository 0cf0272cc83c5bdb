#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class LoadingContentUI;
class TextLocalizationFixer;

/// The panel with the coach's comment on what the learner said. It starts hidden.
class CoachFeedbackUI : public Component {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetText(std::string text);
    void SetLoading(bool isLoading);
    void PlayCoachHintAudio();
    Ref<Object> GetContainerRectTransform() const { return containerRectTransform; }
    /// Closes the panel up below a comment that leaves room in it, its upper edge staying where it is. Returns how far
    /// its lower edge rises, in the units of its parent.
    float FitToText();
    /// Gives the panel back the height that it was made with, as it waits for a comment.
    void RestoreHeight();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void SetShown(bool shown);

    Ref<CanvasGroup> containerCanvasGroup;
    Ref<Object> containerRectTransform;
    Ref<TextLocalizationFixer> coachText;
    Ref<LoadingContentUI> loadingContentUI;

    Tween _fade;
    Tween _fit;
    bool _isShown = false;
    float _fullHeight = 0;
};

}  // namespace Velquor
