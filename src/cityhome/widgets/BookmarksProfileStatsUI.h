/*
 * Declares a static event, without payload, for asking to show the bookmarks.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

class BookmarksProfileStatsUI : public Component {
public:
    static inline Event<> OnShowBookmarksClicked;
};

}  // namespace Velquor
