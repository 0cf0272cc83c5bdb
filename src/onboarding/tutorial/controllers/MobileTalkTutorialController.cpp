/*
 * Answers a talk press that was too short with a hint that goes away by itself, or sooner if
 * speech detection starts.
 */
#include "onboarding/tutorial/controllers/MobileTalkTutorialController.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/conversation/input/SpeechInputCancelUI.h"

namespace Velquor {

void MobileTalkTutorialController::OnAwake() {
    WatchConversations();
    // The cancel must arrive before the too-short event to suppress the hint. It then holds until
    // the next `Reset`.
    Listen(SpeechInputCancelUI::OnCancel, [this] { _wasCanceledByUser = true; });
}

void MobileTalkTutorialController::OnUpdate() {
    if (isShown && _shown.HasReached(SHOW_DURATION)) Reset();
}

void MobileTalkTutorialController::Bind(ConversationController& conversation) {
    SpeechDetectionControllerV2& listener = *conversation.SpeechDetectionController;
    Follow(listener.OnSpeechDetectionStarted, &MobileTalkTutorialController::Reset);
    Follow(listener.OnPushToTalkTooShort, &MobileTalkTutorialController::HandleTooShort);
}

void MobileTalkTutorialController::Reset() {
    _shown.Clear();
    _wasCanceledByUser = false;
    Hide();
}

void MobileTalkTutorialController::HandleTooShort() {
    // A further short press does not prolong a hint that is already up.
    if (isShown || _wasCanceledByUser) return;
    _shown.Start();
    Show(true);
}

}  // namespace Velquor
