#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace VelquorShared {

/// Values by enumerator, in the order in which they were set or received. On the wire it is an object whose members
/// are named after the enumerators; any of them may be missing.
template <class Key, class Value>
struct EnumMap {
    std::vector<std::pair<Key, Value>> Entries;

    std::optional<Value> Find(Key key) const {
        for (const auto& [entryKey, value] : Entries) {
            if (entryKey == key) return value;
        }
        return std::nullopt;
    }

    /// Appends an entry for a new key.
    Value& operator[](Key key) {
        for (auto& [entryKey, value] : Entries) {
            if (entryKey == key) return value;
        }
        return Entries.emplace_back(key, Value{}).second;
    }

    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }
};

}  // namespace VelquorShared
