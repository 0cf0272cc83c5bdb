/*
 * Shows the talk hint to a learner who stays silent after the character's first line. Bind turns
 * conversation events into two timers and two flags, and OnUpdate reads them to decide. Once
 * something has been sent, the hint stays away until Reset.
 */
#include "onboarding/tutorial/controllers/VrTalkTutorialController.h"

#include "conversation/ConversationController.h"
#include "conversation/character/CharacterController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"

namespace Velquor {

void VrTalkTutorialController::OnAwake() {
    BaseVrTutorialController::OnAwake();
    WatchConversations();
}

void VrTalkTutorialController::OnUpdate() {
    if (isShown || isTalking || _hasSpoken) return;
    // A timer that isn't running means no press yet, so only the first line's wait counts. With a
    // line ending at second 0 and a short press at second 4, the hint waits until about second 7
    // instead of 5.
    if (_sinceLastPress.IsRunning() && !_sinceLastPress.HasReached(SHOW_AGAIN_AFTER)) return;
    if (_sinceFirstLine.HasReached(SHOW_AFTER_NOT_TALKING_FOR)) Show(true);
}

void VrTalkTutorialController::Bind(ConversationController& conversation) {
    Follow(conversation.OnSpeakInConversationLoadingChanged, [this] { _hasSpoken = true; });
    Follow(conversation.SpeechDetectionController->OnSpeechDetectionStarted, [this] { SetTalking(true); });
    Follow(conversation.SpeechDetectionController->OnSpeechDetectionStopped, [this] { SetTalking(false); });
    Follow(conversation.CharacterController->OnCharacterFinishSpeaking,
           [this](const CharacterController::CharacterSpeechInfo& speech) {
               // Later lines must not restart the wait, and repeats don't begin it.
               if (!speech.IsRepeating && !_sinceFirstLine.IsRunning()) _sinceFirstLine.Start();
           });
}

void VrTalkTutorialController::Reset() {
    _sinceFirstLine.Clear();
    _sinceLastPress.Clear();
    _hasSpoken = false;
    isTalking = false;
    Hide();
}

void VrTalkTutorialController::SetTalking(bool talking) {
    _sinceLastPress.Start();
    isTalking = talking;
    if (talking) Hide();
}

}  // namespace Velquor
