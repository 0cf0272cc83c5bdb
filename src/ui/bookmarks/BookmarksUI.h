#pragma once

#include "engine/Engine.h"

namespace Velquor {

class BookmarksUI : public Component {
public:
    static inline Event<int> OnBookmarksTotalCountUpdated;
};

}  // namespace Velquor
