/*
 * Offers the button according to the character's last line. Each line is stored and then judged by
 * `HandleIdle`, which hides, withdraws or shows the button. The base class calls the same method
 * when speech input returns to its default state or loading fails, so the stored line is then
 * judged again.
 */
#include "ui/conversation/buttons/WaitButtonUI.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "conversation/ConversationController.h"
#include "engine/ui/CanvasGroup.h"
#include "services/HapticsManager.h"
#include "ui/common/util/TextUtils.h"

namespace Velquor {

VQ_REGISTER(WaitButtonUI);

void WaitButtonUI::Describe(Fields& fields) {
    HudButton::Describe(fields);
    fields.SetMissingText("WaitButtonUI is missing required components");
}

void WaitButtonUI::Created() {
    HudButton::Created();
    // Set directly, because `_isShown` is still false and `Hide` therefore only makes the button
    // unclickable, with no animation.
    alphaGroup->SetAlpha(0);
    Hide();
    Listen(_conversation->CharacterController->OnCharacterSpeakText, [this](const std::string& text) {
        _lastTextSpoken = text;
        HandleIdle();
    });
    Listen(_conversation->OnConversationResponseIndicatesFinish, [this] { Hide(); });
}

void WaitButtonUI::HandleIdle() {
    const std::string language = GameManager::Instance->PreferencesManager->GetSelectedTargetLanguage();
    if (_conversation->IsConversationFinishing()) {
        Hide();
    } else if (TextUtils::ContainsQuestionMark(language, _lastTextSpoken)) {
        // The learner is to answer. The button goes, but as it was.
        Withdraw();
    } else {
        Show();
    }
}

void WaitButtonUI::HandleClick() {
    // Keeps a second click from asking twice; the next `Show` makes the button clickable again.
    _isClickable = false;
    GameManager::Instance->HapticsManager->TriggerSelection();
    _conversation->WaitForNextCharacterResponse();
}

}  // namespace Velquor
