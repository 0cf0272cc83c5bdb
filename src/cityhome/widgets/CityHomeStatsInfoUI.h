#pragma once

#include "engine/Engine.h"
#include "records/city/CityHomeOverview.h"
#include "records/progress/League.h"

namespace Velquor {

class CityHomeRankInfoUI;
class LabelWithShadowUI;
class TextField;

/// The home tab's tiles: the time spoken, the difficulty and the place in the city's league.
class CityHomeStatsInfoUI : public Component {
public:
    void Initialize(const GameMenuCityHomeOverviewResponseDto& cityHomeOverview);
    /// Changes the place alone. Only an overview shows or hides its tile.
    void UpdateWithLeagueData(const GameMenuCityHomeLeagueResponseDto& leagueData);
    void UpdateCityLeaguePosition(int position);

private:
    void Describe(Fields& fields) override;

    Ref<LabelWithShadowUI> timeSpokenTotalText;
    Ref<CityHomeRankInfoUI> rankInfo;
    Ref<TextField> cityLeaguePositionText;
    Ref<Object> cityLeaguePositionWrapper;
};

}  // namespace Velquor
