#pragma once

#include "engine/Engine.h"
#include "records/vocabulary/Bookmarks.h"

namespace Velquor {

class BookmarksProgressUI;
class ButtonUI;
class LoadingContentUI;
class TextField;

/// How many words the learner has saved and how well they are known. A click asks for the bookmarks popup.
class BookmarksProfileStatsUI : public Component {
public:
    static inline Event<> OnShowBookmarksClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Task<> ShowStats(BookmarkStatsInfo stats);

    Ref<LoadingContentUI> loadingUI;
    Ref<ButtonUI> button;
    Ref<TextField> totalCountText;
    Ref<BookmarksProgressUI> bookmarksProgressUI;
};

}  // namespace Velquor
