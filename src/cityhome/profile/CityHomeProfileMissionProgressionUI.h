#pragma once

#include "cityhome/profile/ProfileListBlockUI.h"

namespace Velquor {

class CityHomeProfileMissionEntryUI;
class LabelWithShadowUI;

/// The learner's missions and their levels. The list unfolds in place, and the page's layout makes room for it.
class CityHomeProfileMissionProgressionUI : public ProfileListBlockUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    int Total(const ProfileStatsDto& stats) const override { return static_cast<int>(stats.MissionProgression.size()); }
    void Fill(const ProfileStatsDto& stats) override;

    void SetShowAllMissions(bool showAll);

    Ref<CityHomeProfileMissionEntryUI> missionEntryTemplate;
    Ref<Object> missionListContainer;
    Ref<ButtonUI> showLessButton;
    Ref<LabelWithShadowUI> totalLevelLabel;
    Ref<LoadingContentUI> levelTotalLoadingUI;

    bool _showAllMissions = false;
};

}  // namespace Velquor
