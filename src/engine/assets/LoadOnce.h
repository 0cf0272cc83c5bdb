#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>

#include "engine/core/AssetFiles.h"

namespace Velquor {

/// Assets by name, each loaded when it is first asked for. Loading one may ask for others, but not for itself.
template <class T>
class LoadOnce {
public:
    template <class Load>
    T& Get(std::string_view name, Load load) {
        if (const auto found = _assets.find(name); found != _assets.end()) {
            if (!found->second) throw AssetError(fmt::format("\"{}\" refers to itself", name));
            return *found->second;
        }
        const auto entry = _assets.emplace(name, nullptr).first;
        try {
            entry->second = load();
        } catch (...) {
            _assets.erase(entry);
            throw;
        }
        return *entry->second;
    }

    void Clear() { _assets.clear(); }
    /// Drops one that is not being loaded. Anything that points into it is left dangling or empty.
    void Erase(std::string_view name) {
        if (const auto found = _assets.find(name); found != _assets.end() && found->second) _assets.erase(found);
    }
    size_t Count() const { return _assets.size(); }
    bool Contains(std::string_view name) const { return _assets.contains(name); }

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> _assets;
};

}  // namespace Velquor
