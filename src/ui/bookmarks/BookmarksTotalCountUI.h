#pragma once

#include "engine/Engine.h"

namespace Velquor {

class BookmarksTotalCountUI : public Component {
public:
    void Initialize(int totalCount) {}
    void UpdateCount(int totalCount) {}
};

}  // namespace Velquor
