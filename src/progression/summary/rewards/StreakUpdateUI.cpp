/*
 * Builds a strip of seven days around today from the session's streak counter, then fades it in
 * and checks today off with sound and haptics. Initialize has to run before AnimateIn, because it
 * creates the days and keeps the one for today that AnimateIn plays.
 */
#include "progression/summary/rewards/StreakUpdateUI.h"

#include "app/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/summary/rewards/StreakUpdateDay.h"
#include "services/HapticsManager.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TimeHelper.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr int DAYS_SHOWN = 7;
constexpr float CONTENT_DELAY = 0.1f;
constexpr float CONTENT_FADE_DURATION = 0.15f;
constexpr float CHECK_DELAY = 0.3f;
constexpr float HOLD_SECONDS = 1;

}  // namespace

VQ_REGISTER(StreakUpdateUI);

void StreakUpdateUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, streakUpdateDay, parentTransform, buttonUI, contentAlphaGroup);
}

void StreakUpdateUI::Created() {
    SummaryBlockUI::Created();
    Listen(buttonUI->OnButtonClicked, [] { OnStreakUpdateClicked.Raise(); });
}

void StreakUpdateUI::Initialize(const FinishSessionResponseDto& results) {
    const DateTime today = TimeHelper::GetCurrentTime().Date();
    // The streak includes today, so a counter of 3 starts two days ago. A counter of 0 is treated
    // as 1 and starts today.
    const DateTime streakStart = today.AddDays(1 - std::max(1, results.ScoreDetails.CurrentStreakCounter));
    const DateTime monday = today.AddDays(-TimeHelper::GetDayOfWeekStartWithMonday(today));
    // On a Thursday, a counter of 2 starts the strip on Wednesday and a counter of 10 on Monday.
    // Today is at most six days after the first day, so the loop always meets it.
    const DateTime first = std::max(monday, streakStart);

    parentTransform->DestroyChildren();
    for (int index = 0; index < DAYS_SHOWN; ++index) {
        const DateTime date = first.AddDays(index);
        const Ref<StreakUpdateDay> day = Instantiate(streakUpdateDay, parentTransform);
        day->Initialize(date, date == today, date <= today);
        if (date == today) _currentDay = day;
    }
}

Task<> StreakUpdateUI::AnimateIn() {
    if (!FadeIn()) co_return;
    contentAlphaGroup->SetAlpha(0);
    co_await RealSeconds(CONTENT_DELAY);

    _fadeInSequence.Kill();
    _fadeInSequence = Animate(contentAlphaGroup, Prop::Alpha, 1, CONTENT_FADE_DURATION);
    // This wait starts together with the fade, so the check follows 0.15 s after the content is
    // fully visible.
    co_await RealSeconds(CHECK_DELAY);

    _currentDay->PlayCurrentDayCheckedAnimation();
    GameManager::Instance->AudioManager->PlayStreakUpdate();
    GameManager::Instance->HapticsManager->TriggerStreakIncrease();
    co_await RealSeconds(HOLD_SECONDS);
}

}  // namespace Velquor
