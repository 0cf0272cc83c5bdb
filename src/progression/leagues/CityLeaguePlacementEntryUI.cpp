/*
 * Fills a city league row from one placement and keeps a copy of it for the click event. Filling
 * ends in the base class, which sets the highlight and from then on lets clicks through.
 */
#include "progression/leagues/CityLeaguePlacementEntryUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/badges/people/RankIconUI.h"
#include "ui/common/images/PlayerProfileImage.h"
#include "ui/common/util/LabelWithShadowUI.h"

namespace Velquor {

VQ_REGISTER(CityLeaguePlacementEntryUI);

void CityLeaguePlacementEntryUI::Describe(Fields& fields) {
    // The base call adds the button that LeagueCellUI::Created listens to.
    LeagueCellUI::Describe(fields);
    VQ_REQUIRED(fields, rankText, playerNameText, playerProfileImage, rankIcon, pointsLabel, streakWrapper, streakText);
    fields.SetMissingText("LeaguePlacementEntryUI is missing required references");
}

void CityLeaguePlacementEntryUI::Initialize(const CityLeaguePlacement& cityLeaguePlacement, bool isHighlighted) {
    _cityLeaguePlacement = cityLeaguePlacement;
    const ProfilePublicDto& profile = cityLeaguePlacement.Profile;
    rankText->SetText(std::to_string(cityLeaguePlacement.Rank));
    playerNameText->SetText(profile.PlayerName);
    playerProfileImage->Initialize(profile.Picture);
    rankIcon->Initialize(profile.LanguageSkillRank);
    pointsLabel->SetText(TextFormatHelper::FormatScore(cityLeaguePlacement.Points));
    // A streak of 0 hides the whole wrapper, so the "0" written below stays out of sight. Both are
    // set on each fill, since the row may have shown another learner before.
    streakWrapper->SetActive(profile.Streak > 0);
    streakText->SetText(std::to_string(profile.Streak));
    MarkFilled(isHighlighted);
}

}  // namespace Velquor
