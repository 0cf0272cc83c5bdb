#pragma once

// Numbers and durations as the short texts that screens show, with units in the origin language. Main thread.

#include "engine/core/DateTime.h"

namespace Velquor::TextFormatHelper {

/// "999", "1.5K", "2M".
std::string FormatScore(int score);
/// As a score, but without the step to millions.
std::string FormatVornsCompleted(int count);
/// "59 s", "2 min", "1.5 h", "3 d".
std::string FormatPlaytime(int secondsTotal);
/// "87" for 0.876.
std::string FormatRating(float rating);
/// "1.0 s".
std::string FormatResponseDelay(float delayInSeconds);
std::string FormatWordsPerMinute(float wpm);
/// "Mar 3 - 9", "Feb 28 - Mar 2".
std::string FormatTimeInterval(DateTime start, DateTime end, std::string_view languageCode);

/// A language's name for use within a sentence: in lower case, unless the origin language capitalises such names.
std::string GetLanguageNameLocalized(std::string_view languageShortName, bool capitalizeLanguageNames);

/// For a `LanguageDto` or a `LanguageGameDto`.
template <class Language>
std::string GetLanguageNameLocalized(std::string_view languageShortName,
                                     const std::optional<Language>& originLanguage) {
    return GetLanguageNameLocalized(languageShortName, originLanguage && originLanguage->CapitalizeLanguageNames);
}

}  // namespace Velquor::TextFormatHelper
