#pragma once

#include "engine/Engine.h"
#include "engine/text/StringTables.h"

namespace Velquor::Localizor {

inline std::string GetSelectedLocaleCode() {
    return "en";
}

inline int GetTimeZoneOffsetHours() {
    return 0;
}

inline Task<std::string> GetText(std::string table, std::string key,
                                 std::map<std::string, std::string> arguments = {}) {
    co_return StringTables::Get(table, key, arguments);
}

}  // namespace Velquor::Localizor
