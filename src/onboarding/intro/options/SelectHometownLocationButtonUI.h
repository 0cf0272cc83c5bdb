#pragma once

#include "engine/render/Sprite.h"
#include "onboarding/intro/options/SelectableButtonUI.h"
#include "records/city/City.h"

namespace Velquor {

class Image;
class TextLocalizationFixer;

/// A city in the list beside the globe, named by the language that is learned there.
class SelectHometownLocationButtonUI : public SelectableButtonUI {
public:
    Event<Ref<SelectHometownLocationButtonUI>> OnButtonClicked;

    void Initialize(const CityGameDto& city, Sprite countryFlag, const std::string& languageName);
    const CityGameDto& GetCityGameDto() const { return _cityGameDto; }

private:
    void Describe(Fields& fields) override;
    void HandleButtonClicked() override { OnButtonClicked.Raise(this); }

    Ref<Image> flag;
    Ref<TextLocalizationFixer> labelLocalized;
    Ref<TextLocalizationFixer> labelNative;
    Ref<Object> labelSeparator;

    CityGameDto _cityGameDto;
};

}  // namespace Velquor
