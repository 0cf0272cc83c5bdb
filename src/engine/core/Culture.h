#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velquor {

/// How a language writes numbers and dates. Cultures live as long as the program, and any thread may use them.
/// Digits are always 0 to 9 and the calendar is always the Gregorian one.
struct Culture {
    /// The language code; empty for the invariant culture.
    std::string Name;
    std::string DecimalSeparator;
    std::string GroupSeparator;
    std::string DateSeparator;
    /// Such as "M/d/yyyy" or "dd.MM.yyyy".
    std::string ShortDatePattern;
    /// January first.
    std::array<std::string, 12> ShortMonthNames;
    std::array<std::string, 12> MonthNames;
    /// Sunday first.
    std::array<std::string, 7> ShortWeekdayNames;
    std::array<std::string, 7> WeekdayNames;

    /// English names, "." and ",", month first.
    static const Culture& Invariant();
    /// For a code such as "de" or "pt-BR". One that names no language gives the invariant culture.
    static const Culture& Of(std::string_view languageCode);

    /// The culture of the process, which numbers shown to the user follow. It starts as that of the environment.
    static const Culture& Current();
    static void SetCurrent(std::string_view languageCode);
};

}  // namespace Velquor
