/*
 * Shows one text drawn at random from a list, anew on each environment event while the component
 * is enabled. The draw picks an option first, and only then is the city's text looked up in it.
 */
#include "world/buildings/signs/RandomLocalizedTextFromList.h"

#include "app/util/PrevalenceWeightedRandomBag.h"
#include "services/localization/TextLocalizationFixer.h"
#include "world/buildings/signs/TextOption.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(RandomLocalizedTextFromList);

void RandomLocalizedTextFromList::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text);
    VQ_FIELDS(fields, textOptions);
    fields.SetMissingText("CityLocalizedText is missing required references");
}

void RandomLocalizedTextFromList::Enabled() {
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { InitializeForCity(info.cityInfo.Key); });
}

void RandomLocalizedTextFromList::Disabled() {
    StopListening(DynamicEnvironmentController::OnInitialized);
}

void RandomLocalizedTextFromList::InitializeForCity(const std::string& cityKey) {
    // An empty list leaves the shown text as it is.
    if (textOptions.empty()) return Log::Warning("CityLocalizedTextData list is empty or null!");
    // The bag is built afresh for each draw, so the last result does not affect the next and may
    // come again.
    PrevalenceWeightedRandomBag<Option> bag(TextOption::BASE_WEIGHT);
    bag.AddAll(textOptions);
    text->SetText(bag.GetRandom().text->GetTextForCityKey(cityKey));
}

}  // namespace Velquor
