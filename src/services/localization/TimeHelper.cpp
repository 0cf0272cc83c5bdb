/*
 * Works out the learner's clock time and formats times, weekdays and dates. Offsets are added to
 * UTC values before any field is read, so hours and days come out as local ones. The date
 * functions take a culture or language code and use it for names and for the order of day and
 * month.
 */
#include "services/localization/TimeHelper.h"

#include "app/GameManager.h"
#include "app/managers/ProfileManager.h"
#include "services/localization/Localizor.h"

namespace Velquor::TimeHelper {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr int NOON = 12;
/// Arabic has no abbreviations of its own, and its full names do not fit a calendar's columns. Sunday first.
constexpr std::array ARABIC_WEEKDAYS = {"أحد", "اثن", "ثلا", "أرب", "خمي", "جمع", "سبت"};

}  // namespace

int GetTimeZoneOffset() {
    const std::optional<ProfileInfoDto>& profile = GameManager::Instance->ProfileManager->Profile;
    return profile ? profile->TimeZoneOffset : Localizor::GetTimeZoneOffsetHours();
}

DateTime GetCurrentTime(int timeZoneOffset) {
    // The result is already shifted, so passing it to GetTimeTextForTimeSystem with the same
    // offset would shift it twice.
    return DateTime::UtcNow().AddHours(timeZoneOffset);
}

float GetTimeHours(DateTime time) {
    return static_cast<float>(time.Hour()) + static_cast<float>(time.Minute()) / 60;
}

int GetDayOfWeekStartWithMonday(DateTime date) {
    // Sunday is 0 in DayOfWeek and becomes (0 + 7 - 1) % 7 = 6, while Monday becomes 7 % 7 = 0.
    // Adding the week first keeps the remainder from turning negative for Sunday.
    return (static_cast<int>(date.DayOfWeek()) + DAYS_PER_WEEK - 1) % DAYS_PER_WEEK;
}

const Culture& GetCurrentCultureInfo() {
    return Culture::Of(Localizor::GetSelectedLocaleCode());
}

bool IsMonthFirst(const Culture& culture) {
    // A letter that is not found becomes -1 through the cast and so counts as coming first.
    // "MM/dd/yyyy" gives 0 < 3 and is month first; "dd.MM.yyyy" gives 3 < 0 and is not.
    const auto positionOf = [&](char letter) { return static_cast<ptrdiff_t>(culture.ShortDatePattern.find(letter)); };
    return positionOf('M') < positionOf('d');
}

std::string GetWeekdayShortString(DayOfWeek weekDay, std::string_view originLanguageCode) {
    const auto index = static_cast<size_t>(weekDay);
    // Both lookups use at(), so a value outside the week throws instead of reading past the names.
    if (originLanguageCode == "ar") return ARABIC_WEEKDAYS.at(index);
    return Culture::Of(originLanguageCode).ShortWeekdayNames.at(index);
}

std::string GetTimeTextForTimeSystem(DateTime timestamp, TimeSystem timeSystem, int timeZoneOffset) {
    // The shift comes first because it can change the half of the day: 23:30 UTC at offset 2 reads
    // 1:30 AM.
    const DateTime time = timestamp.AddHours(timeZoneOffset);
    if (timeSystem != TimeSystem::TwelveHour) return time.Format("HH:mm");
    return time.Format("h:mm") + (time.Hour() < NOON ? " AM" : " PM");
}

std::string FormatDateToSpecificShortForm(DateTime date, DateTime currentDate, const Culture& culture,
                                          bool includeYearIfDifferent) {
    std::string pattern = IsMonthFirst(culture) ? "MM/dd" : "dd/MM";
    // Calendar years are compared, not distance: December 31 seen on January 1 gets its year.
    if (includeYearIfDifferent && date.Year() != currentDate.Year()) pattern += "/yy";
    return date.Format(pattern, culture);
}

}  // namespace Velquor::TimeHelper
