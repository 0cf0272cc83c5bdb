#pragma once

#include "progression/streaks/StreakPopupUI.h"
#include "records/progress/Streak.h"

namespace Velquor {

class CityHomeStreakIconUI;
class LoadingContentUI;
class StreakCalenderUI;
class TextField;

/// The learner's streak, the record, the bonus that it earns, and the calendar of its days.
class StreakDetailsUI : public StreakPopupUI {
public:
    static constexpr float REFRESH_DATA_INTERVAL = 60;

    static inline Event<bool> OnShownChanged;

    StreakDetailsUI() : StreakPopupUI(OnShownChanged) {}

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Shown() override;
    std::string MissingPopupText() const override { return "CityHomeStreakDetailsUI cannot find required components"; }

    bool NeedsDataRefresh() const;
    Task<> UpdateStreakDetailsUI();
    void UpdateCurrentStreak(const StreakInfoDto& currentStreak);
    void UpdateStreakScoreModifier(float bonusFraction);

    Ref<TextField> streakCounter;
    Ref<TextField> streakRecord;
    Ref<TextField> streakScoreModifier;
    Ref<Object> streakScoreModifierIconActive;
    Ref<Object> streakScoreModifierIconInactive;
    Ref<CityHomeStreakIconUI> activeStreakIcon;
    Ref<LoadingContentUI> loadingContentUI;
    Ref<StreakCalenderUI> streakCalenderUI;

    /// None before the first reply and after a failed refresh.
    std::optional<double> _lastUpdatedTime;
    /// The interface language changed after the last refresh began, so the next opening asks again.
    bool _languageChanged = false;
};

}  // namespace Velquor
