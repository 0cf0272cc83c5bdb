/*
 * Decides when the translation hint appears from the reply panel's events. A press of the
 * translate button on any reply sets a flag that blocks later showings, and closing the panel
 * hides the hint.
 */
#include "onboarding/tutorial/controllers/TranslateHintTutorialController.h"

#include "conversation/ConversationController.h"
#include "ui/conversation/response/ResponseUI.h"
#include "ui/conversation/response/TranslateTextButtonUI.h"

namespace Velquor {

void TranslateHintTutorialController::Bind(ConversationController& conversation) {
    FollowTalking(conversation);
    ResponseUI& response = *conversation.FindInChildren<ResponseUI>();
    Follow(TranslateTextButtonUI::OnTranslationButtonPressed, [this] { _wasButtonPressed = true; });
    Follow(response.OnResponseUIVisibilityChanged, [this](bool visible) {
        SetPanelVisible(visible);
        if (!visible && isShown) Hide();
    });
    Follow(response.OnTranslateButtonVisibilityChanged, [this] {
        // The count must be at least 2, so the first reply passes without a hint. At 2,
        // DelaySeconds gives 14 * 2/6, about 4.7 seconds.
        if (_panelShownCounter > 1 && !_wasButtonPressed) ShowAfterDelay();
    });
}

}  // namespace Velquor
