#pragma once

#include "engine/Engine.h"
#include "speech/recognition/SpeechDetector.h"

namespace Velquor {

class Button;
class CanvasGroup;
class FadeUI;
class RandomTextSwitcher;
class ScrollView;
class SpeechDetectionController;
class SpeechInputUI;
class TextField;

/// Takes the comment on a session by voice, in the origin language. Every change to the answer is sent at once, which
/// needs a rating first. The summary holds this panel but does not open it.
class SessionFeedbackMessageUI : public Component {
public:
    static inline Event<Ref<SpeechDetectionController>> OnFeedbackSpeechDetectionStarted;
    static inline Event<Ref<SpeechDetectionController>> OnFeedbackSpeechDetectionEnded;

    Event<std::string> OnConfirmMessage;

    /// Opens the microphone, and shows the panel once that has settled. For a language that cannot be recognised it
    /// fails, and the panel stays hidden.
    Task<> AnimateIn();
    void AnimateOut(float alphaFadeDuration, float positionOffsetDuration);

    /// The headset's hint on how to talk.
    static void ShowTutorial();
    static void HideTutorial();

    /// The final results, each followed by a blank.
    std::string GetDetectionText() const;
    /// Shows those and, paler, what is still being recognised. Returns the whole text shown, without any markup.
    std::string UpdateAnswerText();
    Task<> ScrollToBottom();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

    void HandleRecognizing(const std::string& text);
    void HandleRecognized(const std::string& phrase);
    void HandleSpeechDetected(const SpeechDetector::DetectionResult& result,
                              const std::vector<SpeechDetector::RecognizedResult>& phrases);
    void EndUtterance();
    void UndoAnswer();
    void SendAnswer();
    void ShowAnswer();
    void SetAnswerButtonsShown(bool shown);

    Ref<RandomTextSwitcher> randomTextSwitcher;
    Ref<SpeechDetectionController> speechDetectionController;
    Ref<SpeechInputUI> speechInputUI;
    Ref<CanvasGroup> answerGroup;
    Ref<TextField> answerText;
    Ref<ScrollView> answerScrollView;
    Ref<Object> answerScrollContent;
    Ref<Button> speechButton;
    Ref<CanvasGroup> answerButtonsGroup;
    Ref<Button> undoAnswerButton;
    Ref<Button> confirmAnswerButton;

    Ref<FadeUI> _fadeUi;
    Task<> _opening;
    bool _isShown = false;
    bool _isAnswerShown = false;
    bool _isAnswerButtonsShown = false;
    std::vector<SpeechDetector::DetectionResult> _detectionResults;
    std::vector<std::string> _preliminaryRecognized;
    std::string _preliminaryRecognizing;
};

}  // namespace Velquor
