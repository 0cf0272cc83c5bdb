/*
 * Shows the mission level total and a list of mission rows that can unfold and fold again. The two
 * buttons only set a flag and call the base's `Refresh`, which comes back through `Fill` with the
 * statistics already held, so unfolding makes no request.
 */
#include "cityhome/profile/CityHomeProfileMissionProgressionUI.h"

#include "cityhome/profile/CityHomeProfileMissionEntryUI.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/util/LabelWithShadowUI.h"
#include "ui/common/util/RebuildRows.h"

namespace Velquor {

VQ_REGISTER(CityHomeProfileMissionProgressionUI);

void CityHomeProfileMissionProgressionUI::Describe(Fields& fields) {
    ProfileListBlockUI::Describe(fields);
    VQ_REQUIRED(fields, missionEntryTemplate, missionListContainer, showLessButton, totalLevelLabel);
    VQ_FIELDS(fields, levelTotalLoadingUI);
}

void CityHomeProfileMissionProgressionUI::Created() {
    ProfileListBlockUI::Created();
    Listen(showMoreButton->OnButtonClicked, [this] { SetShowAllMissions(true); });
    Listen(showLessButton->OnButtonClicked, [this] { SetShowAllMissions(false); });
}

void CityHomeProfileMissionProgressionUI::Fill(const ProfileStatsDto& stats) {
    totalLevelLabel->SetText(std::to_string(stats.MissionLevelTotal));
    if (levelTotalLoadingUI) levelTotalLoadingUI->SetLoading(false);

    // The flag alone is not enough: with 3 missions or fewer there is nothing to unfold, so the
    // fold button stays hidden.
    const bool isUnfolded = _showAllMissions && Total(stats) > PREVIEW_ROWS;
    const auto shown = stats.MissionProgression | std::views::take(isUnfolded ? Total(stats) : PREVIEW_ROWS);
    RebuildRows(missionEntryTemplate, missionListContainer, shown, &CityHomeProfileMissionEntryUI::Initialize);
    showLessButton->Self()->SetActive(isUnfolded);
    // `Refresh` has just switched this button on for any total above the preview, so it has to be
    // hidden here, after that.
    if (isUnfolded) showMoreButton->Self()->SetActive(false);
}

void CityHomeProfileMissionProgressionUI::SetShowAllMissions(bool showAll) {
    _showAllMissions = showAll;
    Refresh();
}

}  // namespace Velquor
