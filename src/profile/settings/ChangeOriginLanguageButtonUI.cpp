/*
 * Shows the current origin language as a flag and a translated name, and passes a tap on as a
 * static event. The first frame and each language change refresh the display through
 * ShowCurrentLanguage, which reads the language from the manager.
 */
#include "profile/settings/ChangeOriginLanguageButtonUI.h"

#include "app/GameManager.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/badges/people/LanguageFlagsContainer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ChangeOriginLanguageButtonUI);

void ChangeOriginLanguageButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, flagsData, originLanguageFlagImage, originLanguageLabel);
    fields.SetMissingText("ChangeOriginLanguageButtonUI is missing required components");
}

void ChangeOriginLanguageButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error("ChangeOriginLanguageButtonUI is missing required components");
    Listen(button->OnButtonClicked, [] { OnChangeOriginLanguageClicked.Raise(); });
    Listen(LocalizationManager::OnOriginLanguageChanged, &ChangeOriginLanguageButtonUI::ShowCurrentLanguage);
}

void ChangeOriginLanguageButtonUI::ShowCurrentLanguage() {
    // While the manager has no current language, the label and the flag stay as they are.
    if (const auto language = GameManager::Instance->LocalizationManager->GetCurrentOriginLanguage())
        UpdateContent(language->languageCode);
}

void ChangeOriginLanguageButtonUI::UpdateContent(std::string_view languageCode) {
    if (languageCode.empty()) return;
    // The language code itself is the key in the "Languages" table, so a new language needs an
    // entry there under its code.
    originLanguageLabel->SetText(Localizor::Text("Languages", languageCode));
    const Sprite flag = flagsData->GetFlagForShortName(languageCode);
    originLanguageFlagImage->SetSprite(flag);
    // Without a flag for the code the image is switched off, and the next code that has one
    // switches it on again.
    originLanguageFlagImage->SetEnabled(static_cast<bool>(flag));
}

}  // namespace Velquor
