/*
 * Shows the current time for an offset in the city's 12-hour or 24-hour style. Both the overview
 * event and outside callers go through Initialize, which stores the settings; each update then
 * schedules the next from them.
 */
#include "ui/common/badges/places/TimeInfoUI.h"

#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "services/localization/TimeHelper.h"

namespace Velquor {
namespace {

constexpr float REFRESH_SECONDS = 30;
constexpr int NOON = 12;

}  // namespace

VQ_REGISTER(TimeInfoUI);

void TimeInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, timeText, timeUnitText, layoutGroupRectTransform);
}

void TimeInfoUI::Created() {
    Listen(CityHomeState::OnLoadCityHomeOverviewComplete, [this](const GameMenuCityHomeOverviewResponseDto& data) {
        Initialize(data.SelectedCity.TimeSystem, data.ProfileInfo.TimeZoneOffset);
    });
}

void TimeInfoUI::Initialize(TimeSystem timeSystem, int timeZoneOffset) {
    _timeSystem = timeSystem;
    _timeZoneOffset = timeZoneOffset;
    UpdateTimeText();
}

void TimeInfoUI::UpdateTimeText() {
    const DateTime time = TimeHelper::GetCurrentTime(_timeZoneOffset);
    const bool isTwelveHour = _timeSystem == TimeSystem::TwelveHour;
    if (isTwelveHour) {
        const int hour = time.Hour() % NOON;
        // The remainder turns midnight and noon into 0, which is shown as 12: 0:05 becomes "12:05
        // AM" and 13:05 becomes "1:05 PM".
        timeText->SetText(fmt::format("{}:{:02}", hour == 0 ? NOON : hour, time.Minute()));
        timeUnitText->SetText(time.Hour() < NOON ? "AM" : "PM");
    } else {
        timeText->SetText(fmt::format("{:02}:{:02}", time.Hour(), time.Minute()));
    }
    timeUnitText->Self()->SetActive(isTwelveHour);
    Layout::Rebuild(*layoutGroupRectTransform);

    // Initialize can come while a refresh is pending; without the kill, each call would start
    // another chain of updates.
    _refresh.Kill();
    _refresh = After(REFRESH_SECONDS, [this] { UpdateTimeText(); });
}

}  // namespace Velquor
