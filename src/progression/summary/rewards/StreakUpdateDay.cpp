/*
 * Shows one day as a weekday label with either a checked or an unchecked mark. Initialize picks
 * the mark at once, while PlayCurrentDayCheckedAnimation later brings the check in for a day that
 * was first shown unchecked.
 */
#include "progression/summary/rewards/StreakUpdateDay.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "services/localization/Localizor.h"
#include "services/localization/TimeHelper.h"

namespace Velquor {
namespace {

constexpr float CHECK_START_SCALE = 0.2f;
constexpr float CHECK_FADE_DURATION = 0.25f;
constexpr float CHECK_SCALE_DURATION = 0.65f;

}  // namespace

VQ_REGISTER(StreakUpdateDay);

void StreakUpdateDay::Describe(Fields& fields) {
    VQ_REQUIRED(fields, date, iconWrapperStreakDay, iconWrapperNoStreakDay, iconWrapperStreakDayAlphaGroup);
}

void StreakUpdateDay::Initialize(DateTime dateToShow, bool isCurrentDay, bool isStreakDay) {
    // The helper counts Monday as 0, so the text keys run from 1 for Monday to 7 for Sunday.
    const int weekday = TimeHelper::GetDayOfWeekStartWithMonday(dateToShow) + 1;
    date->SetText(Localizor::Text("Misc", fmt::format("Weekday.DoubleLetter.{}", weekday)));

    const bool isChecked = isStreakDay && !isCurrentDay;
    iconWrapperStreakDay->SetActive(isChecked);
    iconWrapperNoStreakDay->SetActive(!isChecked);
}

void StreakUpdateDay::PlayCurrentDayCheckedAnimation() {
    iconWrapperStreakDay->SetActive(true);
    // The unchecked mark stays on because the check starts at alpha 0 and would leave the day
    // blank for a moment.
    iconWrapperNoStreakDay->SetActive(true);
    iconWrapperStreakDayAlphaGroup->SetAlpha(0);
    iconWrapperStreakDay->SetLocalScale(CHECK_START_SCALE);

    const Tween fade = Animate(iconWrapperStreakDayAlphaGroup, Prop::Alpha, 1, CHECK_FADE_DURATION);
    const Tween grow = Animate(iconWrapperStreakDay, Prop::Scale, Vec3(1), CHECK_SCALE_DURATION).SetEase(Ease::OutBack);
    _animationSequence.Kill();
    _animationSequence = NewSequence().Append(fade).Join(grow);
}

}  // namespace Velquor
