#pragma once

#include "cityhome/widgets/CityHomeWidgetUI.h"
#include "records/city/City.h"
#include "records/language/Language.h"

namespace Velquor {

class ButtonUI;
class CityDataContainer;
class Image;
class TextLocalizationFixer;

/// The city's flag and the language being learned. A tap leads to the choice of city.
class CityHomeLanguageInfoUI : public CityHomeWidgetUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void UpdateForLanguageAndCity(const LanguageDto& language, const CityDto& city);

    Ref<ButtonUI> button;
    Ref<Image> flagImage;
    Ref<TextLocalizationFixer> languageText;
    Ref<CityDataContainer> cityData;
};

}  // namespace Velquor
