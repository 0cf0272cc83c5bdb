/*
 * Times the voice synthesis from its start event to its finish event, and shows the hint if the
 * limit passes in between.
 */
#include "onboarding/tutorial/controllers/LongSynthesisHintTutorialController.h"

#include "conversation/ConversationController.h"
#include "conversation/character/CharacterController.h"
#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {

void LongSynthesisHintTutorialController::OnAwake() {
    WatchConversations();
}

void LongSynthesisHintTutorialController::OnUpdate() {
    // The timer keeps running after the hint appears, so without `isShown` it would be shown again
    // every frame.
    if (!isShown && _synthesis.HasReached(SHOW_AFTER_NOT_FINISHED_FOR)) Show(true);
}

void LongSynthesisHintTutorialController::Bind(ConversationController& conversation) {
    SpeechSynthesisController& voice = *conversation.CharacterController->GetSpeechSynthesisController();
    Follow(voice.OnSpeechSynthesisStarted, [this] { _synthesis.Start(); });
    Follow(voice.OnSpeechSynthesisFinished, &LongSynthesisHintTutorialController::Reset);
}

void LongSynthesisHintTutorialController::Reset() {
    _synthesis.Clear();
    Hide();
}

}  // namespace Velquor
