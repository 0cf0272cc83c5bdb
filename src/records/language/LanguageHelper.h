#pragma once

#include "records/wire/Record.h"

namespace VelquorShared::LanguageHelper {

/// The code is compared exactly, so one with a region counts as another language.
constexpr bool IsLanguageUsingWhiteSpaceBetweenWords(std::string_view languageCode) {
    return languageCode != "ja" && languageCode != "zh" && languageCode != "th";
}

}  // namespace VelquorShared::LanguageHelper
