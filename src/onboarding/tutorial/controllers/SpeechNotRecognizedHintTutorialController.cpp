/*
 * Remembers that speech was not recognised and, when the character finishes a line, shows the hint
 * briefly after a short pause. The flag outlives the hint, so later lines bring it back until one
 * of the `moveOn` events or a reset clears it.
 */
#include "onboarding/tutorial/controllers/SpeechNotRecognizedHintTutorialController.h"

#include "conversation/ConversationController.h"
#include "conversation/character/CharacterController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"

namespace Velquor {

void SpeechNotRecognizedHintTutorialController::OnAwake() {
    WatchConversations();
}

void SpeechNotRecognizedHintTutorialController::OnUpdate() {
    if (isShown && _shown.HasReached(HIDE_AFTER_DELAY)) Hide();
}

void SpeechNotRecognizedHintTutorialController::Bind(ConversationController& conversation) {
    const auto moveOn = [this] { _wasNotRecognized = false; };
    Follow(conversation.OnWaitForNextCharacterResponse, moveOn);
    Follow(conversation.OnRequestGoodbyeFromCharacter, moveOn);
    Follow(conversation.SpeechDetectionController->OnSpeechDetected, moveOn);
    Follow(conversation.SpeechDetectionController->OnSpeechNotRecognized, [this] { _wasNotRecognized = true; });
    Follow(conversation.CharacterController->OnCharacterFinishSpeaking,
           [this](const CharacterController::CharacterSpeechInfo& speech) {
               // A repeated line does not bring the hint up.
               if (_wasNotRecognized && !speech.IsRepeating) ShowAfterDelay();
           });
}

void SpeechNotRecognizedHintTutorialController::Reset() {
    _wasNotRecognized = false;
    _shown.Clear();
    Hide();
}

Task<> SpeechNotRecognizedHintTutorialController::ShowAfterDelay() {
    co_await Seconds(SHOW_DELAY);
    Show(true);
    // No frame passes between `Show` and this restart, so `OnUpdate` cannot judge the new hint by
    // the previous one's time.
    _shown.Start();
}

}  // namespace Velquor
