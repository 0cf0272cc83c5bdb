/*
 * Shows a message's words and keeps the translate button, the translated view and reading aloud in
 * step. A change on the button goes to the view and to the analytics. New text and reading aloud
 * both lead back to the original through ShowOriginal.
 */
#include "cityhome/popups/NotificationCharacterMessageTextUI.h"

#include "app/GameManager.h"
#include "cityhome/popups/ReadNotificationCharacterMessageButtonUI.h"
#include "services/AnalyticsManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/conversation/response/TranslateStateUI.h"
#include "ui/conversation/response/TranslateTextButtonUI.h"

namespace Velquor {

VQ_REGISTER(NotificationCharacterMessageTextUI);

void NotificationCharacterMessageTextUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, messageText, translateStateUI, translateButtonUI, readMessageButtonUI);
    fields.SetMissingText("NotificationCharacterMessageTextUI is missing required components");
}

void NotificationCharacterMessageTextUI::Created() {
    using Text = NotificationCharacterMessageTextUI;
    Listen(translateButtonUI->OnTranslationActiveChanged, &Text::HandleTranslationActiveChanged);
    Listen(readMessageButtonUI->OnReadTextTriggered, &Text::HandleReadTextTriggered);
}

void NotificationCharacterMessageTextUI::SetText(std::string text) {
    messageText->SetText(std::move(text));
    // Without this, a translation left on for the last message would still be active for the new
    // one.
    ShowOriginal(true);
}

void NotificationCharacterMessageTextUI::HandleTranslationActiveChanged(bool isActive) {
    // The second argument is the same `instant` that ShowOriginal passes on; here the change is
    // not instant.
    translateStateUI->SetTranslationActive(isActive, false);
    AnalyticsManager& analytics = *GameManager::Instance->AnalyticsManager;
    if (isActive) {
        analytics.TriggerNotificationCharacterMessageTranslationOn();
    } else {
        analytics.TriggerNotificationCharacterMessageTranslationOff();
    }
}

void NotificationCharacterMessageTextUI::HandleReadTextTriggered(int timesPlayed) {
    ShowOriginal(false);
    GameManager::Instance->AnalyticsManager->TriggerNotificationCharacterMessageReadAloud(timesPlayed);
}

void NotificationCharacterMessageTextUI::ShowOriginal(bool instant) {
    // The view and the button each hold their own state, so each is checked and switched off
    // separately.
    if (translateStateUI->IsTranslationActive()) translateStateUI->SetTranslationActive(false, instant);
    if (translateButtonUI->IsActive()) translateButtonUI->SetActive(false);
}

}  // namespace Velquor
