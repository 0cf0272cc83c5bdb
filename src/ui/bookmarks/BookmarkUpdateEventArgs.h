#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A bookmark was added or archived outside the bookmarks popup.
struct BookmarkUpdateEventArgs {
    Ref<Object> ButtonTransform;
    std::string BookmarkUuid;
    /// After the change.
    int BookmarksTotalCount = 0;
};

}  // namespace Velquor
