#pragma once

#include "engine/Engine.h"

namespace Velquor {

struct BookmarkUpdateEventArgs {
    int BookmarksTotalCount = 0;
};

class WordExplorerBookmarkButton : public Component {
public:
    static inline Event<BookmarkUpdateEventArgs> OnBookmarkAdded;
    static inline Event<BookmarkUpdateEventArgs> OnBookmarkArchived;
};

}  // namespace Velquor
