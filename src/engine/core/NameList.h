#pragma once

#include <string_view>
#include <vector>

namespace Velquor {

/// Splits the text of a macro's argument list, "a, b, c", into its items without blanks around them.
inline std::vector<std::string_view> SplitNameList(std::string_view list) {
    std::vector<std::string_view> items;
    for (size_t start = list.find_first_not_of(", "); start != std::string_view::npos;) {
        const size_t end = list.find(',', start);
        const std::string_view item = list.substr(start, end - start);
        items.push_back(item.substr(0, item.find_last_not_of(' ') + 1));
        start = list.find_first_not_of(", ", end);
    }
    return items;
}

}  // namespace Velquor
