/*
 * Fills a city's row in the global league: rank, name, flag, points and a bar. The caller works
 * out the city's share of the highest score, since a row knows only its own placement, and this
 * code turns that share into a width within fixed limits.
 */
#include "progression/leagues/GlobalLeaguePlacementEntryUI.h"

#include "cityhome/globe/CityDataContainer.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextFormatHelper.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(GlobalLeaguePlacementEntryUI);

void GlobalLeaguePlacementEntryUI::Describe(Fields& fields) {
    LeagueCellUI::Describe(fields);
    VQ_REQUIRED(fields, cityDataContainer, rankText, cityNameText, flagImage, pointsLabel, scoreBarForeground,
                scoreBarBackground);
}

void GlobalLeaguePlacementEntryUI::Initialize(const GlobalLeaguePlacement& globalLeaguePlacement,
                                              float fractionOfHighestScore, bool isHighlighted) {
    rankText->SetText(std::to_string(globalLeaguePlacement.Rank));
    ShowCity(globalLeaguePlacement.City);

    // A share of 0.5 gives 110, and 1 gives the full 220. A share of 0.02 would give 4.4 and is
    // raised to 10, so that a low score still has a visible bar.
    const float barWidth =
        std::clamp(fractionOfHighestScore * SCORE_BAR_MAX_WIDTH, SCORE_BAR_IN_WIDTH, SCORE_BAR_MAX_WIDTH);
    scoreBarBackground->SetWidth(barWidth);
    scoreBarForeground->SetWidth(barWidth);
    pointsLabel->SetText(TextFormatHelper::FormatScore(globalLeaguePlacement.Points));
    MarkFilled(isHighlighted);
}

void GlobalLeaguePlacementEntryUI::ShowCity(const CityGameDto& city) {
    cityNameText->SetText(city.Name);
    // The fixer is optional, and runs after the name is set because it works on that text with the
    // city's own language.
    if (const auto fixer = cityNameText->Find<TextLocalizationFixer>()) fixer->Fix(city.Language.ShortName);

    const auto cityData = cityDataContainer->GetCityDataForCityKey(city.Key);
    if (!cityData) Log::Error("CityData not found for city: {}", city.Name);
    // Unknown cities get an empty sprite, so a refilled row doesn't keep the flag of the city
    // before.
    flagImage->SetSprite(cityData ? cityData->countryFlag : Sprite{});
}

}  // namespace Velquor
