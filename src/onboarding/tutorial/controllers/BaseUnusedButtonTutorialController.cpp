/*
 * Delays a hint about a panel's button and puts it off while the learner talks. Subclasses report
 * the panel through `SetPanelVisible` and then call `ShowAfterDelay`.
 */
#include "onboarding/tutorial/controllers/BaseUnusedButtonTutorialController.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"

namespace Velquor {

void BaseUnusedButtonTutorialController::FollowTalking(ConversationController& conversation) {
    Follow(conversation.SpeechDetectionController->OnSpeechDetectionStarted, [this] { _isTalking = true; });
    Follow(conversation.SpeechDetectionController->OnSpeechDetectionStopped, [this] {
        _isTalking = false;
        if (std::exchange(_interruptedByTalking, false)) ShowAfterDelay();
    });
}

void BaseUnusedButtonTutorialController::SetPanelVisible(bool visible) {
    _isPanelVisible = visible;
    if (visible) ++_panelShownCounter;
}

// Talk that is under way at the start skips the wait, and talk at its end blocks the hint. Either
// way the flag makes the end of the talking begin a new, full wait.
Task<> BaseUnusedButtonTutorialController::ShowAfterDelay() {
    if (!_isTalking) co_await Seconds(DelaySeconds());
    if (_isTalking) {
        _interruptedByTalking = true;
    } else if (_isPanelVisible) {
        Show(false);
    }
}

void BaseUnusedButtonTutorialController::Reset() {
    _isTalking = _interruptedByTalking = _wasButtonPressed = false;
    _panelShownCounter = 0;
    Hide();
}

}  // namespace Velquor
