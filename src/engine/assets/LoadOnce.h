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

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> _assets;
};

}  // namespace Velquor
