#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Velquor {

/// The option with the key. For an unknown key it logs the warning, followed by the key, and gives the first one.
template <class Option>
const Option& OptionOrFirst(const std::vector<Option>& options, std::string_view key, std::string_view warning) {
    const auto found = std::ranges::find(options, key, &Option::key);
    if (found != options.end()) return *found;
    Log::Warning("{}{}", warning, key);
    return options.at(0);
}

}  // namespace Velquor
