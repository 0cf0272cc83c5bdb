/*
 * Rebuilds the screen each time it is about to appear: the flag and title come from the intro's
 * current city, and the skill buttons are created anew. Confirming raises the chosen
 * self-assessment for the step that asked.
 */
#include "onboarding/intro/screens/InputLanguageSkillUI.h"

#include "cityhome/globe/CityDataContainer.h"
#include "engine/ui/graphics/Image.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/steps/InputIntroSteps.h"
#include "services/localization/TextFormatHelper.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(InputLanguageSkillUI);

void InputLanguageSkillUI::Describe(Fields& fields) {
    OptionListUI::Describe(fields);
    VQ_REQUIRED(fields, cityData, titleText, flagImage);
}

void InputLanguageSkillUI::Created() {
    OptionListUI::Created();
    Listen(InputLanguageSkillIntroStep::OnShowInputLanguageSkill, &InputLanguageSkillUI::Show);
}

// Building here rather than in Created means that the city and profile are read at showing time.
// ClearList must come before the loop, or a second showing would append the options to the old
// ones.
bool InputLanguageSkillUI::PrepareToShow() {
    ShowLanguage();
    ClearList();
    for (const auto& option : introConfiguration->GetSkillSelfAssessmentOptions()) AddOption(option, option.skillLevel);
    return true;
}

void InputLanguageSkillUI::ShowLanguage() {
    const IntroStateOne& intro = *GameManager::Instance->IntroStateOne;
    const CityGameDto& city = intro.GetCityDto();

    const auto entry = cityData->GetCityDataForCityKey(city.Key);
    // A city without an entry hides the flag object, so no earlier flag stays on view.
    flagImage->Self()->SetActive(entry.has_value());
    if (entry) flagImage->SetSprite(entry->countryFlag);

    const std::string language = TextFormatHelper::GetLanguageNameLocalized(
        city.Language.ShortName, intro.GetProfileDto().SelectedOriginLanguage);
    titleText->SetText(
        Localizor::Text("Tutorial", "intro.inputLanguageSkill.title", {{"targetLanguageName", language}}));
}

void InputLanguageSkillUI::SendChoice() {
    InputLanguageSkillIntroStep::ConfirmLanguageSkill(_selectedButtons.front()->GetSkillSelfAssessment());
}

}  // namespace Velquor
