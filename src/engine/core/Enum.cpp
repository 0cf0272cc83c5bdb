#include "engine/core/Enum.h"

#include "engine/core/NameList.h"

namespace Velquor {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (std::string_view item : SplitNameList(declaration)) {
        if (const size_t equals = item.find('='); equals != std::string_view::npos) {
            next = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
            item = item.substr(0, item.find_first_of(" ="));
        }
        _entries.push_back({item, next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Velquor
