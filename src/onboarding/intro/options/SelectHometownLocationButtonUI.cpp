/*
 * Fills a city's button with its flag and the name of its language, in one or two forms.
 */
#include "onboarding/intro/options/SelectHometownLocationButtonUI.h"

#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(SelectHometownLocationButtonUI);

void SelectHometownLocationButtonUI::Describe(Fields& fields) {
    SelectableButtonUI::Describe(fields);
    VQ_REQUIRED(fields, flag, labelLocalized, labelNative, labelSeparator);
}

void SelectHometownLocationButtonUI::Initialize(const CityGameDto& city, Sprite countryFlag,
                                                const std::string& languageName) {
    // A copy, so the caller's city need not outlive the call.
    _cityGameDto = city;
    flag->SetSprite(countryFlag);
    labelLocalized->SetText(languageName);

    // Avoids the same word twice: "German" with the native name "Deutsch" shows both and the
    // separator, while "Deutsch" with "Deutsch" shows one label alone.
    const bool namesDiffer = languageName != city.Language.NativeName;
    labelNative->Self()->SetActive(namesDiffer);
    labelSeparator->SetActive(namesDiffer);
    if (namesDiffer) labelNative->SetText(city.Language.NativeName, city.Language.ShortName);
}

}  // namespace Velquor
