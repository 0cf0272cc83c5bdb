/*
 * Shows the trigger hint when speech is cancelled while a button or a word is being pointed at,
 * which suggests a click was meant. The hover events keep that state up to date, and a click or
 * the timer in OnUpdate hides the hint.
 */
#include "onboarding/tutorial/controllers/VrClickTutorialController.h"

#include "conversation/ConversationController.h"
#include "speech/recognition/SpeechDetectionControllerV2.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/conversation/response/HoverWordsUI.h"

namespace Velquor {

void VrClickTutorialController::OnAwake() {
    BaseVrTutorialController::OnAwake();
    WatchConversations();
    Listen(ButtonUI::OnAnyButtonClicked, &VrClickTutorialController::Hide);
    Listen(HoverWordsUI::OnWordClicked, &VrClickTutorialController::Hide);
    Listen(ButtonUI::OnAnyButtonHoverEnter, [this](Ref<ButtonUI> button) { activeOnHoverButtons.push_back(button); });
    // Removes every entry of this button, so one exit is enough even if it was entered twice.
    Listen(ButtonUI::OnAnyButtonHoverExit, [this](Ref<ButtonUI> button) { std::erase(activeOnHoverButtons, button); });
    // Index 0 is a word too; only a negative index means that none is hovered.
    Listen(HoverWordsUI::OnHoverWordIndexChanged, [this](int index) { activeHoverWord = index >= 0; });
}

void VrClickTutorialController::OnUpdate() {
    if (!_shown.HasReached(HIDE_AGAIN_AFTER_SPEECH_CLICK)) return;
    // Cleared first so that the timer triggers one Hide and not one on each later update.
    _shown.Clear();
    Hide();
}

void VrClickTutorialController::Bind(ConversationController& conversation) {
    Follow(conversation.SpeechDetectionController->OnSpeechCancelled, [this] {
        if (isShown || !(IsButtonHovered() || activeHoverWord)) return;
        Show(true);
        _shown.Start();
    });
}

}  // namespace Velquor
