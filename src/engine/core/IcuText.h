#pragma once

// For source files only: ICU appears in no public header.

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace Velquor {

inline icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

inline std::string FromIcu(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// The root locale for an empty code.
inline icu::Locale IcuLocale(std::string_view languageCode) {
    return icu::Locale::createCanonical(std::string(languageCode).c_str());
}

}  // namespace Velquor
