#pragma once

// The bubble with what the learner was heard to say. It lies below its conversation and is driven by events alone.
//
// A tap on it opens focus mode: the bubble moves to the middle of a dimmed screen, its words can be selected, and the
// learner can ask the coach, take the turn back or go on. The character's reply is held back for that long.
//
// Focus mode is in RecognizedSpeechUIFocus.cpp.

#include "engine/Engine.h"
#include "engine/input/BackStack.h"
namespace VelquorShared {
struct GetSpeechAnalysisResponseDto;
}

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class CoachFeedbackUI;
class ConversationController;
class FadeUI;
class Image;
class PointerClickEventHandler;
class RecognizedSpeechText;
class SpeechAnalysisIndicatorUI;
class TextInteractionManager;
struct SpeechToTextResult;

class RecognizedSpeechUI : public Component {
public:
    static inline Event<bool> OnFocusRecognizedSpeechChanged;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void ListenToConversation();
    void ListenToControls();

    bool IsShown() const { return _shownTime.has_value(); }
    Task<> HandleSpeechDetected(SpeechToTextResult result);
    /// What the bubble may take at rest, so that it and its feedback button stay below the character's line.
    float RestingRoom() const;
    void SetWrapperHeight(float height);
    Task<> Show();
    void Hide();
    void Reset();
    void HandleStartLoadingSpeechAnalysis();
    void HandleFinishSpeechAnalysis(const VelquorShared::GetSpeechAnalysisResponseDto* analysis, double delayUntil);
    void HandleGlobalClick(Vec2 position);
    bool IsOnFeedbackButton(Vec2 position) const;

    void OpenFocus();
    /// The highlights follow the words once they have been laid out in a bubble of another size.
    Task<> Redecorate();
    void CloseFocus();
    /// Closes focus mode at the learner's wish. False when it is not open.
    bool Dismiss();
    /// A tap on the backdrop, or the back key.
    void DismissByBackdrop();
    void SetFocused(bool focused);
    void RestartFocusSequence();
    void AddToFocusSequence(float time, const Tween& tween, Ease ease);
    void OfferButtons(bool afterFeedback);

    void HandleFeedbackButtonClicked();
    void ShowFeedback();
    Task<> LoadCoachFeedback(float buttonRowY);
    void ShowCoachLoading();
    void ShowCoachFeedback(const std::string& text, float buttonRowY);
    Task<> Retry();

    Ref<RecognizedSpeechText> recognizedSpeechText;
    Ref<TextInteractionManager> recognizedSpeechTextInteractionManager;
    /// Anchored at the bottom of its parent with its pivot at its own bottom, as are the row and the coach's panel. At
    /// rest it keeps below the top of that parent.
    Ref<Object> wrapper;
    Ref<Object> innerWrapper;
    Ref<SpeechAnalysisIndicatorUI> speechAnalysisIndicatorUI;
    Ref<ButtonUI> speechAnalysisGetFeedbackButton;
    Ref<PointerClickEventHandler> textPointerClickEventHandler;
    Ref<PointerClickEventHandler> backgroundPointerClickEventHandler;
    Ref<CanvasGroup> backgroundFadeCanvasGroup;
    Ref<Object> buttonWrapperTransform;
    Ref<Object> buttonWrapperInnerTransform;
    Ref<CanvasGroup> buttonCanvasGroup;
    Ref<ButtonUI> buttonGetFeedback;
    Ref<ButtonUI> buttonContinue;
    Ref<ButtonUI> buttonCloseFeedback;
    Ref<ButtonUI> buttonRetry;
    Ref<CoachFeedbackUI> coachFeedbackUi;

    Ref<ConversationController> _conversation;
    Ref<FadeUI> _fadeUI;
    /// A real time. None while hidden.
    std::optional<double> _shownTime;
    float _durationToShow = 0;
    /// Of the bubble for its text. Focus mode has room for it, the bubble at rest perhaps not.
    float _fullHeight = 0;
    bool _isAnalysisFinished = false;
    bool _hasFeedback = false;
    bool _isFocused = false;
    bool _isFeedbackShown = false;
    /// Goes up when a new recording starts or the conversation ends, so that what waits on the last turn gives up.
    int _turn = 0;
    bool _hasTurnFailed = false;
    Tween _scaleInOut;
    Sequence _focusSequence;
    /// Held while focus mode is open, which the back key closes as a tap on the backdrop does.
    BackStack::Entry _backEntry;
};

}  // namespace Velquor
