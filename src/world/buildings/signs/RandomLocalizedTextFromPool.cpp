/*
 * Fills a group of lines with texts drawn for the current city, on each environment event while
 * the component is enabled.
 */
#include "world/buildings/signs/RandomLocalizedTextFromPool.h"

#include "services/localization/TextLocalizationFixer.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(RandomLocalizedTextFromPool);

void RandomLocalizedTextFromPool::Describe(Fields& fields) {
    VQ_FIELDS(fields, textsToFill, textOptions);
}

void RandomLocalizedTextFromPool::Enabled() {
    // With no options or no lines it does not start listening, so no event can lead to a draw from
    // an empty list.
    if (!CanDrawTexts(textOptions, textsToFill.size())) return;
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { InitializeForCity(info.cityInfo.Key); });
}

void RandomLocalizedTextFromPool::Disabled() {
    StopListening(DynamicEnvironmentController::OnInitialized);
}

void RandomLocalizedTextFromPool::InitializeForCity(const std::string& cityKey) {
    const std::vector<std::string> texts = DrawTexts(textOptions, textsToFill.size(), cityKey);
    // There is one text for each line. 5 lines and 3 options need at least 2 repeats.
    for (size_t i = 0; i < texts.size(); ++i) textsToFill[i]->SetText(texts[i]);
}

}  // namespace Velquor
