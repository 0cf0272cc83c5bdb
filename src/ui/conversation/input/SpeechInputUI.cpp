/*
 * Turns presses of the button into static push-to-talk events, and the reports of the followed
 * recorder into button states, haptics and the loudness circle. A press raises Start. Its release
 * raises Stop, or locks the control if the press was short, and a later click then ends the
 * recording. Pressing does not itself change the look of the button: Speaking, Loading and the
 * outcome are set when the recorder reports them, and only the locked look is set here directly.
 * In a conversation, `Bind` makes the connections and the control appears when the learner's turn
 * begins.
 */
#include "ui/conversation/input/SpeechInputUI.h"

#include "app/GameManager.h"
#include "conversation/ConversationController.h"
#include "services/AnalyticsManager.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "speech/recognition/AudioAnalyzer.h"
#include "speech/recognition/SpeechDetectionController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/indicators/AudioVisualizationCircleUI.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"
#include "ui/conversation/input/SpeechInputButtonUI.h"

namespace Velquor {
namespace {

using State = SpeechInputButtonUI::SpeechInputState;

/// The tap that starts hands-free mode also clicks. A click this soon after it does not end the mode again.
constexpr double LOCKING_CLICK_SECONDS = 0.1;

}  // namespace

VQ_REGISTER(SpeechInputUI);

void SpeechInputUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button, audioVisualizationCircleUI);
}

void SpeechInputUI::Created() {
    _fadeUI = Require<FadeUI>();
    _speechInputButton = Require(button->Find<SpeechInputButtonUI>());
    // Taken from the button itself, so that `IsInteractable` is right before the first
    // `SetInteractable`.
    _isInteractable = button->IsInteractable();

    Listen(button->OnButtonDown, &SpeechInputUI::HandleButtonDown);
    Listen(button->OnButtonUp, &SpeechInputUI::HandleButtonUp);
    Listen(button->OnButtonClicked, &SpeechInputUI::HandleButtonClicked);
    // Gaining focus only holds back later shows. Losing it brings the control back if the
    // learner's turn began in the meantime.
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged, [this](bool isFocused) {
        _isRecognizedSpeechFocused = isFocused;
        ShowIfLearnersTurn();
    });
    FollowActiveConversation();
}

void SpeechInputUI::Bind(ConversationController& conversation) {
    Follow(conversation.OnSpeakInConversationLoadingChanged, &SpeechInputUI::HandleLoadingChanged);
    Follow(conversation.CharacterController->OnCharacterFinishSpeaking,
           [this](const CharacterController::CharacterSpeechInfo& line) {
               // A line that is merely played again does not begin a new turn.
               if (!line.IsRepeating) BeginLearnersTurn();
           });

    SpeechDetectionControllerV2& speech = *conversation.SpeechDetectionController;
    FollowPresses(speech, speech.GetAudioAnalyzer());
    Follow(speech.OnSpeechDetected, [this](const SpeechToTextResult& result) { HandleSpeechDetected(result.Type); });
    Follow(speech.OnSpeechNotRecognized, &SpeechInputUI::HandleSpeechNotRecognized);
    Follow(speech.OnSpeechNoResult, &SpeechInputUI::HandleSpeechNoResult);
    // A cancelled attempt ends like one without a result, with the button back at its default.
    Follow(speech.OnSpeechCancelled, &SpeechInputUI::HandleSpeechNoResult);
    Follow(speech.OnSpeechTypeChanged, [this](SpeechToTextType type) { _speechInputButton->SetSpeechType(type); });
}

void SpeechInputUI::FollowRecorder(SpeechDetectionController& recorder) {
    // Without this, a second call would leave the earlier handlers in place beside the new ones.
    StopFollowing();
    FollowPresses(recorder, *recorder.AudioAnalyzer);
    // No results are followed here, so this is what takes the button out of the Loading state that
    // the end of a press puts it in.
    Follow(recorder.OnSpeechDetectionStopped, [this] { _speechInputButton->SetState(State::Default); });
}

void SpeechInputUI::FollowPresses(PushToTalkController& recorder, LoudnessAnalyzer& analyzer) {
    Follow(recorder.OnPushToTalkStarted, &SpeechInputUI::HandlePushToTalkStarted);
    Follow(recorder.OnPushToTalkStopped, &SpeechInputUI::HandlePushToTalkStopped);
    Follow(analyzer.OnLoudnessAnalyzed, [this](float loudness, float average) {
        audioVisualizationCircleUI->HandleLoudnessAnalyzed(loudness, average);
    });
}

void SpeechInputUI::Show() {
    // Clears what the last attempt left on the button, such as Recognized or NotRecognized.
    _speechInputButton->SetState(State::Default);
    _fadeUI->AnimateIn();
}

void SpeechInputUI::Hide() {
    _fadeUI->AnimateOut();
}

void SpeechInputUI::SetInteractable(bool value) {
    // A value that comes while locked is dropped, not kept for later. After unlocking, the caller
    // has to set it again.
    if (_isInteractableLocked) return;
    _isInteractable = value;
    button->SetInteractable(value);
}

void SpeechInputUI::HandleButtonDown() {
    // In hands-free mode a press must not start a second recording. The click that follows it ends
    // the mode.
    if (_isLockedActive) return;
    _buttonDownAt = Clock::RealTime();
    // Reset before Start goes out, so that a stop reported while the listeners run is not
    // overwritten.
    _isPressEnded = false;
    OnButtonDown.Raise();
    OnPushToTalkChange.Raise(PushToTalkChange::Start);
}

void SpeechInputUI::HandleButtonUp() {
    OnButtonUp.Raise();
    // Read only after the event, because a listener may have locked the control during it. The
    // release then stops nothing.
    if (_isLockedActive) return;
    _buttonUpAt = Clock::RealTime();
    // A release exactly at the threshold already counts as holding, and stops. If the recorder
    // ended a short press by itself, `LockActive` returns early, and neither a lock nor a Stop
    // follows.
    if (_buttonDownAt && *_buttonUpAt - *_buttonDownAt < PushToTalkController::PUSH_TO_TALK_DURATION_THRESHOLD) {
        Log::Info("SpeechInputUI: HandleOnButtonUp - LockActive");
        LockActive();
    } else {
        OnPushToTalkChange.Raise(PushToTalkChange::Stop);
    }
}

void SpeechInputUI::HandleButtonClicked() {
    if (!_isLockedActive) return;
    // While locked, `HandleButtonUp` returns before it stores a time, so this is still the release
    // of the tap that locked. If that came at 10.00 s, its own click at 10.02 s is ignored, and a
    // click at 14.00 s ends the mode.
    if (_buttonUpAt && Clock::RealTime() - *_buttonUpAt <= LOCKING_CLICK_SECONDS) return;
    FinishLockActive();
    GameManager::Instance->AudioManager->PlayButtonClickDefault();
}

void SpeechInputUI::LockActive() {
    if (_isPressEnded) return;
    _isLockedActive = true;
    OnLockedActiveChanged.Raise(true);
    _speechInputButton->SetState(State::SpeakingLocked);
    GameManager::Instance->AnalyticsManager->TriggerVornSpeechInputLocked();
    GameManager::Instance->AudioManager->PlaySpeechInputLocked();
    GameManager::Instance->HapticsManager->TriggerSpeechInputLocked();
}

void SpeechInputUI::FinishLockActive() {
    // Cleared before the events go out: if Stop makes the recorder report back at once,
    // `HandlePushToTalkStopped` finds no lock and does not announce the change again. Without a
    // lock, listeners still hear false, but no Stop is raised.
    const bool wasLocked = std::exchange(_isLockedActive, false);
    OnLockedActiveChanged.Raise(false);
    if (wasLocked) OnPushToTalkChange.Raise(PushToTalkChange::Stop);
}

void SpeechInputUI::HandleLoadingChanged(bool isLoading) {
    if (isLoading) {
        _isLearnersTurn = false;
        Hide();
    } else if (!_activeConversation->CharacterController->IsSpeaking()) {
        BeginLearnersTurn();
    }
}

void SpeechInputUI::BeginLearnersTurn() {
    if (_activeConversation->IsConversationFinishing()) return;
    _isLearnersTurn = true;
    ShowIfLearnersTurn();
}

void SpeechInputUI::ShowIfLearnersTurn() {
    if (_isLearnersTurn && !_isRecognizedSpeechFocused) Show();
}

void SpeechInputUI::HandlePushToTalkStarted() {
    GameManager::Instance->HapticsManager->TriggerPushToTalkStarted();
    _speechInputButton->SetState(State::Speaking);
    audioVisualizationCircleUI->Show();
}

void SpeechInputUI::HandlePushToTalkStopped() {
    // Also when the recorder could not go on, before the finger lifted or during hands-free mode, which then ends.
    _isPressEnded = true;
    // If the flag stayed set, `HandleButtonDown` would ignore the next press.
    if (std::exchange(_isLockedActive, false)) OnLockedActiveChanged.Raise(false);
    GameManager::Instance->HapticsManager->TriggerPushToTalkStopped();
    _speechInputButton->SetState(State::Loading);
    audioVisualizationCircleUI->Hide();
}

void SpeechInputUI::HandleSpeechDetected(SpeechToTextType type) {
    Log::Info("SpeechInputUI: HandleSpeechDetected");
    GameManager::Instance->HapticsManager->TriggerSpeechDetectionFinishedWithResult();
    // A custom suggestion skips the Recognized look and leaves the button ready at once.
    _speechInputButton->SetState(type == SpeechToTextType::GetCustomSuggestion ? State::Default : State::Recognized);
}

void SpeechInputUI::HandleSpeechNotRecognized(SpeechToTextType type) {
    Log::Info("SpeechInputUI: HandleSpeechNotDetected");
    GameManager::Instance->HapticsManager->TriggerSpeechDetectionFinishedNoResult();
    _speechInputButton->SetState(type == SpeechToTextType::GetCustomSuggestion ? State::Default : State::NotRecognized);
}

void SpeechInputUI::HandleSpeechNoResult() {
    Log::Info("SpeechInputUI: HandleSpeechNoResults");
    GameManager::Instance->HapticsManager->TriggerSpeechDetectionFinishedNoResult();
    _speechInputButton->SetState(State::Default);
}

}  // namespace Velquor
