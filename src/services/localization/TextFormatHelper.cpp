/*
 * Turns scores, counts, durations, ratings and dates into display strings without keeping any
 * state. A number is shaped first, and where it needs a unit, WithUnit inserts it into a localized
 * text from the "Misc" table. Doubles that should show no decimals go through WholeNumber.
 */
#include "services/localization/TextFormatHelper.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "services/localization/Localizor.h"

namespace Velquor::TextFormatHelper {
namespace {

constexpr int THOUSAND = 1000;
constexpr int MILLION = 1'000'000;

std::string WithUnit(std::string_view key, std::string number) {
    return Localizor::Text("Misc", key, {{"number", std::move(number)}});
}

// Dividing as floats keeps the fraction: 1500 by 1000 gives 1.5, where integer division would give
// 1.
std::string InMultiples(std::string_view key, int value, int unit) {
    return WithUnit(key, NumberFormat::Format(static_cast<float>(value) / static_cast<float>(unit), "0.#"));
}

/// Figures from the backend may be anything, so they never pass through an integer type.
std::string WholeNumber(double value) {
    // Negative zero equals 0 too, so a value such as -0.4, once truncated by the caller, prints
    // "0" and not "-0".
    return value == 0 || !std::isfinite(value) ? "0" : fmt::format("{:.0f}", value);
}

}  // namespace

std::string FormatScore(int score) {
    return score < MILLION ? FormatVornsCompleted(score) : InMultiples("Unit.Number.Millions", score, MILLION);
}

std::string FormatVornsCompleted(int count) {
    return count < THOUSAND ? std::to_string(count) : InMultiples("Unit.Number.Thousands", count, THOUSAND);
}

std::string FormatPlaytime(int secondsTotal) {
    const TimeSpan time = TimeSpan::FromSeconds(secondsTotal);
    // Each test uses the total in that unit, so the first unit that reaches 1 wins. 90 seconds are
    // 1.5 minutes and round to 2, while 5400 seconds go on to 1.5 hours.
    if (time.TotalMinutes() < 1) return WithUnit("Unit.Time.Seconds", std::to_string(secondsTotal));
    if (time.TotalHours() < 1) {
        return WithUnit("Unit.Time.Minutes", WholeNumber(NumberFormat::RoundHalfToEven(time.TotalMinutes())));
    }
    if (time.TotalDays() < 1) return WithUnit("Unit.Time.Hours", NumberFormat::Format(time.TotalHours(), "0.#"));
    return WithUnit("Unit.Time.Days", NumberFormat::Format(time.TotalDays(), "0.#"));
}

std::string FormatRating(float rating) {
    // Cuts instead of rounding: 0.999 shows 99, not 100.
    return WholeNumber(std::trunc(rating * 100));
}

std::string FormatResponseDelay(float delayInSeconds) {
    return WithUnit("Unit.Time.Seconds", NumberFormat::Format(delayInSeconds, "0.0"));
}

std::string FormatWordsPerMinute(float wpm) {
    return WholeNumber(NumberFormat::RoundHalfToEven(wpm));
}

std::string FormatTimeInterval(DateTime start, DateTime end, std::string_view languageCode) {
    const Culture& culture = Culture::Of(languageCode);
    // In .NET-style patterns a lone "d" means the whole short date, so the percent sign marks it
    // as the day number.
    return start.Format("MMM d", culture) + " - " + end.Format(start.Month() == end.Month() ? "%d" : "MMM d", culture);
}

std::string GetLanguageNameLocalized(std::string_view languageShortName, bool capitalizeLanguageNames) {
    const std::string name = Localizor::Text("Languages", languageShortName);
    // Lower case depends on the language, hence the locale: Turkish turns "I" into a dotless "ı".
    return capitalizeLanguageNames ? name : Strings::ToLower(name, Localizor::GetSelectedLocaleCode());
}

}  // namespace Velquor::TextFormatHelper
