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
    if (_conversation->IsConversationFinishing() || TextUtils::ContainsQuestionMark(language, _lastTextSpoken)) {
        Hide();
    } else {
        Show();
    }
}

void WaitButtonUI::HandleClick() {
    _isClickable = false;
    GameManager::Instance->HapticsManager->TriggerSelection();
    _conversation->WaitForNextCharacterResponse();
}

}  // namespace Velquor
