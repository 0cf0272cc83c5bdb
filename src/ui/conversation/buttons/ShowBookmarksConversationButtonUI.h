#pragma once

#include "ui/conversation/buttons/HudButton.h"

namespace Velquor {

class BookmarksTotalCountUI;

/// Asks for the bookmarks, which listen by themselves, and wears their number. It slides off to its side of the screen.
class ShowBookmarksConversationButtonUI : public HudButton {
public:
    static inline Event<> OnShowBookmarksClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void HandleClick() override { OnShowBookmarksClicked.Raise(); }
    void AnimateIn() override;
    void AnimateOut() override;
    float ShownX();

    Ref<Object> rectTransform;
    Ref<BookmarksTotalCountUI> bookmarksTotalCountUI;

    std::optional<float> _shownX;
    Tween _slide;
};

}  // namespace Velquor
