#pragma once

#include "engine/Engine.h"
#include "engine/input/PointerEvents.h"

namespace Velquor {

/// Announces a click on one of the city home's stats tiles.
class CityHomeStatsInfoClickedListener : public Component, public ClickListener {
public:
    VQ_MEMBER_ENUM(StatsInfoType, Profile, League, Difficulty);

    static inline Event<StatsInfoType> OnCityHomeStatsInfoCLicked;

private:
    void Describe(Fields& fields) override;
    void PointerClicked(const PointerEvent& event) override;

    StatsInfoType statsInfoType = StatsInfoType::Profile;
};

}  // namespace Velquor
