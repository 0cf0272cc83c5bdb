#pragma once

#include "onboarding/intro/screens/OptionListUI.h"

namespace Velquor {

class CityDataContainer;
class Image;
class TextLocalizationFixer;

/// Asks how much of the city's language the learner knows. Each showing starts without a choice.
class InputLanguageSkillUI : public OptionListUI<InputLanguageSkillButtonUI> {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    bool PrepareToShow() override;
    void SendChoice() override;

    void ShowLanguage();

    Ref<CityDataContainer> cityData;
    Ref<TextLocalizationFixer> titleText;
    Ref<Image> flagImage;
};

}  // namespace Velquor
