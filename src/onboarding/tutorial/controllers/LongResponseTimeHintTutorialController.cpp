/*
 * Times how long a reply is loading and shows the hint from `OnUpdate` once the limit is reached.
 * The two loading events share one timer, so the end of either clears it.
 */
#include "onboarding/tutorial/controllers/LongResponseTimeHintTutorialController.h"

#include "conversation/ConversationController.h"
#include "ui/conversation/input/RecognizedSpeechUI.h"

namespace Velquor {

void LongResponseTimeHintTutorialController::OnAwake() {
    WatchConversations();
    Listen(RecognizedSpeechUI::OnFocusRecognizedSpeechChanged, [this](bool isFocused) {
        _isWaitingPaused = isFocused;
        // The wait starts over when focus is lost: after 4 seconds of waiting and a look at the
        // text, another full 5 must pass.
        if (!isFocused && _waiting.IsRunning() && !isShown) _waiting.Start();
    });
}

void LongResponseTimeHintTutorialController::OnUpdate() {
    if (isShown || _isWaitingPaused || !_waiting.HasReached(SHOW_AFTER_NOT_FINISHED_FOR)) return;
    Show(true);
    OnLongResponseTimeHintShown.Raise();
}

void LongResponseTimeHintTutorialController::Bind(ConversationController& conversation) {
    Follow(conversation.OnSpeakInConversationLoadingChanged,
           &LongResponseTimeHintTutorialController::HandleLoadingChanged);
    Follow(conversation.OnStartConversationLoadingChanged,
           &LongResponseTimeHintTutorialController::HandleLoadingChanged);
    // A new conversation counts as loading from the moment it is bound.
    HandleLoadingChanged(true);
}

void LongResponseTimeHintTutorialController::Reset() {
    _waiting.Clear();
    Hide();
    OnLongResponseTimeHintHidden.Raise();
}

void LongResponseTimeHintTutorialController::HandleLoadingChanged(bool isLoading) {
    if (isLoading) return _waiting.Start();
    _waiting.Clear();
    // A reply that beats the hint raises no hidden event here, though a change of conversation
    // does so regardless.
    if (isShown) Reset();
}

}  // namespace Velquor
