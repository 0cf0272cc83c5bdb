#pragma once

#include "progression/summary/SummaryBlockUI.h"
#include "records/session/SessionResults.h"

namespace Velquor {

class ButtonUI;
class CanvasGroup;
class StreakUpdateDay;

/// Seven days with the running streak marked. Today gets its check when the strip appears.
class StreakUpdateUI : public SummaryBlockUI {
public:
    static inline Event<> OnStreakUpdateClicked;

    /// The strip begins on Monday, or on the streak's first day if that is later.
    void Initialize(const FinishSessionResponseDto& results);
    /// Its waits are real time.
    Task<> AnimateIn();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    /// The strip names its fade among its references.
    std::string_view MissingFadeUiText() const override { return " is missing required references"; }

    Ref<StreakUpdateDay> streakUpdateDay;
    Ref<Object> parentTransform;
    Ref<ButtonUI> buttonUI;
    Ref<CanvasGroup> contentAlphaGroup;

    Ref<StreakUpdateDay> _currentDay;
    Tween _fadeInSequence;
};

}  // namespace Velquor
