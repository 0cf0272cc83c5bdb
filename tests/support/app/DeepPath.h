#pragma once

#include <ranges>

#include "engine/Engine.h"

namespace Velquor {

/// The object at a path such as "StoreReview/Confirm" below `root`, whose steps may skip levels. Empty when one is
/// missing.
inline Ref<Object> FindDeepPath(Ref<Object> root, std::string_view path) {
    for (const auto step : std::views::split(path, '/')) {
        if (!root) break;
        root = root->FindDeep(std::string_view(step.begin(), step.end()));
    }
    return root;
}

}  // namespace Velquor
