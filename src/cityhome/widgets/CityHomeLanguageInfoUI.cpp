/*
 * Shows the language and city of the latest overview, and passes taps on its button to
 * `CityHomeState`. The flag is looked up in the `cityData` asset by the city's key, while the
 * language's names arrive with the overview.
 */
#include "cityhome/widgets/CityHomeLanguageInfoUI.h"

#include "cityhome/CityHomeState.h"
#include "cityhome/globe/CityDataContainer.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(CityHomeLanguageInfoUI);

void CityHomeLanguageInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, button, flagImage, languageText, cityData);
}

void CityHomeLanguageInfoUI::Created() {
    CityHomeWidgetUI::Created();
    // Looks the state up at the time of the tap, so nothing of it is held here.
    Listen(button->OnButtonClicked, [] { GameManager::Instance->CityHomeState->HandleSelectCityClicked(); });
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& overview) {
        UpdateForLanguageAndCity(overview.SelectedLanguage, overview.SelectedCity);
    });
}

void CityHomeLanguageInfoUI::UpdateForLanguageAndCity(const LanguageDto& language, const CityDto& city) {
    // A city that the app has no picture for shows its language alone, never the flag of the city before it.
    const auto data = cityData->GetCityDataForCityKey(city.Key);
    // Set on each overview, so a flag hidden for one city returns with the next known one.
    flagImage->Self()->SetActive(data.has_value());
    if (data) flagImage->SetSprite(data->countryFlag);
    languageText->SetText(language.NativeName, language.ShortName);
}

}  // namespace Velquor
