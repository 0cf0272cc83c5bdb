/*
 * Collects a spoken comment and keeps the displayed and the sent text in step. Recognition events
 * arrive in stages: a running guess, phrases recognised so far, then a final result. Guesses and
 * phrases are merely displayed, while final results are stored, can be undone one by one and make
 * up the comment that is sent. AnimateIn starts the microphone before the panel appears, and
 * AnimateOut stops it again.
 */
#include "progression/summary/feedback/SessionFeedbackMessageUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "onboarding/tutorial/TutorialHintsManager.h"
#include "onboarding/tutorial/controllers/BaseTutorialHintController.h"
#include "progression/summary/feedback/RandomTextSwitcher.h"
#include "speech/recognition/SpeechDetectionController.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

// InitializeFromTable looks up keys ending in 1 to this number, so the table needs an entry for
// each.
constexpr int QUESTION_COUNT = 5;
constexpr float MICROPHONE_SETTLING_SECONDS = 0.5f;
constexpr float FADE_DURATION = 0.3f;
/// Of words that may still change.
constexpr float PALE_ALPHA = 0xAA / 255.f;

// May yield nothing, which is why both callers test the result.
auto TalkHint() {
    using Type = TutorialHintsManager::TutorialHintType;
    return GameManager::Instance->TutorialHintsManager->GetTutorialControllerForType(Type::VrControlsTalk);
}

}  // namespace

VQ_REGISTER(SessionFeedbackMessageUI);

void SessionFeedbackMessageUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, randomTextSwitcher, speechDetectionController, speechInputUI, answerGroup, answerText,
                answerScrollView, answerScrollContent, speechButton, answerButtonsGroup, undoAnswerButton,
                confirmAnswerButton);
}

void SessionFeedbackMessageUI::Created() {
    _fadeUi = Find<FadeUI>();
    if (!_fadeUi) throw std::runtime_error("SessionFeedbackMessageUI is missing required components");
    answerGroup->SetAlpha(0);
    answerButtonsGroup->SetAlpha(0);

    SpeechDetectionController& speech = *speechDetectionController;
    Listen(speech.OnPreliminarySpeechRecognizing, &SessionFeedbackMessageUI::HandleRecognizing);
    Listen(speech.OnPreliminarySpeechRecognized, &SessionFeedbackMessageUI::HandleRecognized);
    Listen(speech.OnSpeechDetected, &SessionFeedbackMessageUI::HandleSpeechDetected);
    Listen(speech.OnSpeechDetectionStarted, HideTutorial);
    Listen(speech.OnSpeechDetectionStopped, &SessionFeedbackMessageUI::EndUtterance);
    Listen(speechButton->OnClick, ShowTutorial);
    Listen(undoAnswerButton->OnClick, &SessionFeedbackMessageUI::UndoAnswer);
    // Confirming sends nothing itself, since each change to the answer has already been sent.
    // Listeners get the final results without any pale words.
    Listen(confirmAnswerButton->OnClick, [this] { OnConfirmMessage.Raise(GetDetectionText()); });
}

void SessionFeedbackMessageUI::FirstFrame() {
    randomTextSwitcher->InitializeFromTable("Home", "SessionFeedback.MessageQ", QUESTION_COUNT);
}

Task<> SessionFeedbackMessageUI::AnimateIn() {
    if (_isShown) co_return;
    speechDetectionController->Self()->SetActive(true);
    speechDetectionController->Initialize(GameManager::Instance->PreferencesManager->GetSelectedOriginLanguage());
    speechDetectionController->StartMicrophone();
    // Set after the recogniser and microphone have started, so that a failure there leaves the
    // panel counted as hidden and AnimateIn can be tried again.
    _isShown = true;
    // Held in a member so that AnimateOut can stop the wait if the panel is closed during this
    // half second.
    _opening = Seconds(MICROPHONE_SETTLING_SECONDS);
    co_await _opening;

    speechDetectionController->enableSpeechDetection = true;
    OnFeedbackSpeechDetectionStarted.Raise(speechDetectionController);
    speechInputUI->FollowRecorder(*speechDetectionController);
    speechInputUI->Show();
    _fadeUi->AnimateIn();
}

void SessionFeedbackMessageUI::AnimateOut(float alphaFadeDuration, float positionOffsetDuration) {
    // Reads and clears the flag in one step, so a second call does not stop the microphone or
    // raise the event again.
    if (!std::exchange(_isShown, false)) return;
    _opening.Stop();
    _fadeUi->AnimateOut(alphaFadeDuration, positionOffsetDuration);
    speechDetectionController->enableSpeechDetection = false;
    speechDetectionController->StopMicrophone();
    OnFeedbackSpeechDetectionEnded.Raise(speechDetectionController);
}

void SessionFeedbackMessageUI::ShowTutorial() {
    if (const auto hint = TalkHint()) hint->Show(true);
}

void SessionFeedbackMessageUI::HideTutorial() {
    if (const auto hint = TalkHint()) hint->Hide();
}

void SessionFeedbackMessageUI::HandleRecognizing(const std::string& text) {
    // Each guess replaces the one before it and is not appended.
    _preliminaryRecognizing = text;
    UpdateAnswerText();
    ShowAnswer();
}

void SessionFeedbackMessageUI::HandleRecognized(const std::string& phrase) {
    _preliminaryRecognized.push_back(phrase);
    // The phrase has just been stored, so the guess is emptied. Otherwise the same words would be
    // displayed twice.
    HandleRecognizing("");
}

void SessionFeedbackMessageUI::HandleSpeechDetected(const SpeechDetector::DetectionResult& result,
                                                    const std::vector<SpeechDetector::RecognizedResult>&) {
    // Stored before EndUtterance, which drops the provisional words and sends the answer. The
    // other way round, the comment would go out without this result.
    _detectionResults.push_back(result);
    EndUtterance();
    ShowAnswer();
    SetAnswerButtonsShown(true);
}

// Also runs when detection stops. Words without a final result then vanish from the display, and
// the comment is sent with the final results alone.
void SessionFeedbackMessageUI::EndUtterance() {
    _preliminaryRecognized.clear();
    _preliminaryRecognizing.clear();
    SendAnswer();
}

void SessionFeedbackMessageUI::UndoAnswer() {
    if (_detectionResults.empty()) return;
    _detectionResults.pop_back();
    SetAnswerButtonsShown(!_detectionResults.empty());
    SendAnswer();
}

void SessionFeedbackMessageUI::SendAnswer() {
    UpdateAnswerText();
    GameManager::Instance->SessionSummaryState->SendSessionFeedbackComment(GetDetectionText());
}

std::string SessionFeedbackMessageUI::GetDetectionText() const {
    std::string text;
    for (const SpeechDetector::DetectionResult& result : _detectionResults) text += result.text + " ";
    return text;
}

std::string SessionFeedbackMessageUI::UpdateAnswerText() {
    std::string text = GetDetectionText();
    // Counted in UTF-16 units, the same count that ends the loop over the effects. Bytes would not
    // match, as "é" takes two in UTF-8 but is one unit.
    const int settled = Utf16::Length(text);
    for (const std::string& phrase : _preliminaryRecognized) text += phrase + " ";
    text += _preliminaryRecognizing;
    // The learner's words are never read as tags, so the unsettled ones are paled letter by letter.
    answerText->SetText(text);
    // Letters paled last time may be settled now, so old effects go before new ones are set.
    answerText->ClearEffects();
    const Color pale = answerText->GetColor().WithAlpha(answerText->GetColor().a * PALE_ALPHA);
    // With "Hello " settled, "how are" recognised and "you" as the guess, the text has 6 + 8 + 3 =
    // 17 units, and 6 to 16 are paled.
    for (int index = settled; index < Utf16::Length(text); ++index) answerText->EffectOf(index).color = pale;
    ScrollToBottom();
    return text;
}

Task<> SessionFeedbackMessageUI::ScrollToBottom() {
    Layout::Rebuild(*answerScrollContent);
    // The position is set after the next frame has ended, not straight after the rebuild.
    // UpdateAnswerText does not wait for it.
    co_await NextFrame();
    co_await EndOfFrame();
    answerScrollView->SetNormalizedY(0);
}

void SessionFeedbackMessageUI::ShowAnswer() {
    // Fades in once. Nothing here hides the answer group again, even when the answer becomes
    // empty.
    if (std::exchange(_isAnswerShown, true)) return;
    Animate(answerGroup, Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::OutCubic);
}

void SessionFeedbackMessageUI::SetAnswerButtonsShown(bool shown) {
    // Animates on a change alone, so further results do not restart the fade of buttons already
    // shown.
    if (std::exchange(_isAnswerButtonsShown, shown) == shown) return;
    Animate(answerButtonsGroup, Prop::Alpha, shown ? 1 : 0, FADE_DURATION)
        .SetEase(shown ? Ease::OutCubic : Ease::InCubic);
}

}  // namespace Velquor
