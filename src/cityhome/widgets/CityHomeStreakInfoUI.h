#pragma once

#include "cityhome/widgets/CityHomeWidgetUI.h"
#include "records/progress/Streak.h"

namespace Velquor {

class CityHomeStreakIconUI;
class TextField;

/// The days of the learner's streak, beside its flame.
class CityHomeStreakInfoUI : public CityHomeWidgetUI {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ShowStreak(const StreakInfoDto& streak);

    Ref<TextField> streakCounterLabel;
    Ref<CityHomeStreakIconUI> streakIconUI;
};

}  // namespace Velquor
