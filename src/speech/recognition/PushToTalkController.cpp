/*
 * Funnels keyboard, headset and screen input into HandlePushToTalk, which starts a press or begins
 * its release. The derived class decides whether a change is allowed and does the recording. A
 * release may wait a moment in a task before EndPress stops the recording, while a pause or a lost
 * recorder ends the press through EndPressNow without that wait. The cancelled flag gathers every
 * reason to drop the press and is handed over once, at the end.
 */
#include "speech/recognition/PushToTalkController.h"

#include "conversation/ConversationController.h"
#include "conversation/character/CharacterController.h"
#include "engine/input/InputActions.h"
#include "speech/ConversationLoadingStateTracker.h"
#include "ui/conversation/input/SpeechInputCancelUI.h"
#include "ui/conversation/input/SpeechInputUI.h"

namespace Velquor {
namespace {

// The learner may begin this long before the character's line is over.
constexpr float EARLY_REPLY_SECONDS = 0.5f;

}  // namespace

void PushToTalkController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, playerControls);
    VQ_FIELDS(fields, enableSpeechDetection, conversationController, conversationLoadingStateTracker,
              characterController, pushToTalkDelayMs);
    fields.SetMissingText("SpeechDetectionController is missing required references");
}

void PushToTalkController::Created() {
    ListenToAction("Talk Keyboard", std::nullopt);
    ListenToAction("VR Talk Right", VrManager::Hand::Right);
    ListenToAction("VR Talk Left", VrManager::Hand::Left);
    Listen(SpeechInputUI::OnPushToTalkChange,
           [this](PushToTalkChange change) { HandlePushToTalk(change, std::nullopt); });
    // Cancelling only marks the press; recording runs on until the release, when EndPress passes
    // the mark along.
    Listen(SpeechInputCancelUI::OnCancel, [this] { _wasCancelled = true; });

    if (characterController) {
        Listen(characterController->OnCharacterStartSpeaking,
               [this](const CharacterController::CharacterSpeechInfo& speech) {
                   // A line of 3 seconds blocks presses for 2.5, and a repeated line not at all. A
                   // line shorter than half a second gives a time already past, which blocks
                   // nothing.
                   const float seconds =
                       speech.IsRepeating ? 0 : speech.PlaybackInfo->LengthInSeconds - EARLY_REPLY_SECONDS;
                   _characterSpeaksUntil = Clock::RealTime() + seconds;
               });
    }
    if (!conversationLoadingStateTracker) {
        Log::Warning(
            "SpeechDetectionController is missing ConversationLoadingStateTracker, therefore it can't prevent speech "
            "detection while conversation is loading");
    }
}

bool PushToTalkController::IsConversationBusy() const {
    return (conversationLoadingStateTracker && conversationLoadingStateTracker->IsLoading()) ||
           Clock::RealTime() < _characterSpeaksUntil ||
           (conversationController && conversationController->IsConversationFinishing());
}

void PushToTalkController::InterruptPress(Hand hand) {
    Log::Info("SpeechDetectionController: App pausing while speech detector is listening, stopping speech detector");
    EndPressNow(hand, true);
}

void PushToTalkController::EndPressNow(Hand hand, bool cancel) {
    // A release still waiting would otherwise end the same press a second time.
    _release.Stop();
    // A cancel made earlier in the press survives a call with false.
    _wasCancelled = _wasCancelled || cancel;
    EndPress(hand);
}

void PushToTalkController::ListenToAction(const std::string& name, Hand hand) {
    const Ref<InputAction> action = playerControls->FindAction("Default", name);
    if (!action)
        throw std::runtime_error("SpeechDetectionController could not find required input actions in action map");
    Listen(action->OnPerformed, [this, hand] { HandlePushToTalk(PushToTalkChange::Start, hand); });
    Listen(action->OnCancelled, [this, hand] { HandlePushToTalk(PushToTalkChange::Stop, hand); });
    action->SetEnabled(true);
}

void PushToTalkController::HandlePushToTalk(PushToTalkChange change, Hand hand) {
    if (!_isInitialized) return Log::Warning("SpeechDetectionController is not initialized, cannot handle pushToTalk");
    if (!enableSpeechDetection || !AllowsChange(change, hand)) return;
    // While one hand holds the press, the other can neither restart nor end it. Input without a
    // hand passes, as does either hand during a press that began without one.
    if (hand && _detectionRunningOnHand && hand != _detectionRunningOnHand) return;

    if (change == PushToTalkChange::Start) {
        StartPress(hand);
    } else if (_pushToTalkActive && _release.IsDone()) {
        // Further releases during the wait are ignored, so the delay isn't started anew.
        _release = ReleasePress(hand);
    }
}

void PushToTalkController::StartPress(Hand hand) {
    // The recording starts over, and the release of the press before must not end it.
    _release.Stop();
    _pushToTalkActive = true;
    _pushToTalkStartedTime = Clock::RealTime();
    _detectionRunningOnHand = hand;
    _wasCancelled = false;
    StartRecording();
    OnPushToTalkStarted.Raise(hand);
    OnSpeechDetectionStarted.Raise();
}

Task<> PushToTalkController::ReleasePress(Hand hand) {
    // A press of 0.3 seconds or less ends at once. A longer one records on for the delay: with 200
    // ms, a press of 1 second gives about 1.2 seconds of sound.
    if (PressSeconds() <= PUSH_TO_TALK_DURATION_THRESHOLD) {
        _wasCancelled = true;
        OnPushToTalkTooShort.Raise(hand);
    } else {
        co_await RealMilliseconds(pushToTalkDelayMs);
    }
    EndPress(hand);
}

void PushToTalkController::EndPress(Hand hand) {
    // Lowered first, so listeners to the stop already see that nothing is listening. The hand is
    // forgotten only after they were told, and the recording stops last, with any cancel made
    // during the delay included.
    _pushToTalkActive = false;
    OnPushToTalkStopped.Raise(hand);
    _detectionRunningOnHand.reset();
    StopRecording(_wasCancelled);
}

}  // namespace Velquor
