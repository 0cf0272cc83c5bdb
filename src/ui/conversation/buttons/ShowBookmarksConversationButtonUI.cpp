/*
 * Replaces the scaling of `HudButton` with a sideways slide and keeps a bookmark total up to date.
 * The conversation gives the first total, and later ones come from bookmarks being added, archived
 * or recounted. Both slides work from one resting position, which is measured once.
 */
#include "ui/conversation/buttons/ShowBookmarksConversationButtonUI.h"

#include "conversation/ConversationController.h"
#include "engine/ui/layout/Layout.h"
#include "ui/bookmarks/BookmarksTotalCountUI.h"
#include "ui/bookmarks/BookmarksUI.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

namespace Velquor {
namespace {

constexpr float SLIDE_DISTANCE = 200;

/// Where the button waits while hidden: beyond the side of the screen that it stands on.
float HiddenX(float shownX) {
    // With a resting x of 40, the hidden x is -160 in a left-to-right layout and 240 in a
    // right-to-left one.
    return shownX + (Layout::IsRightToLeft() ? SLIDE_DISTANCE : -SLIDE_DISTANCE);
}

}  // namespace

VQ_REGISTER(ShowBookmarksConversationButtonUI);

void ShowBookmarksConversationButtonUI::Describe(Fields& fields) {
    HudButton::Describe(fields);
    VQ_REQUIRED(fields, rectTransform, bookmarksTotalCountUI);
    fields.SetMissingText("ShowBookmarksButtonUI is missing required components");
}

void ShowBookmarksConversationButtonUI::Created() {
    // Has to run first, as it finds the `_conversation` that the calls below use.
    HudButton::Created();
    ShowBetweenRecordings();

    const auto showTotalOf = [this](const auto& change) {
        bookmarksTotalCountUI->UpdateCount(change.BookmarksTotalCount);
    };
    Listen(WordExplorerBookmarkButton::OnBookmarkAdded, showTotalOf);
    Listen(WordExplorerBookmarkButton::OnBookmarkArchived, showTotalOf);
    Listen(BookmarksUI::OnBookmarksTotalCountUpdated, [this](int total) { bookmarksTotalCountUI->UpdateCount(total); });
    Listen(_conversation->OnBookmarksTotalCountInitialized,
           [this](int total) { bookmarksTotalCountUI->Initialize(total); });
}

float ShowBookmarksConversationButtonUI::ShownX() {
    // Taken when it first moves, once the screen's layout has placed it.
    if (!_shownX) _shownX = rectTransform->AnchoredX();
    // Not measured again, because a later reading could catch the button hidden or in the middle
    // of a slide.
    return *_shownX;
}

void ShowBookmarksConversationButtonUI::AnimateIn() {
    const float shownX = ShownX();
    Fade(1, SHOW_DELAY);
    _slide.Kill();
    // An entrance starts at the hidden end even if it cuts a slide out short, and waits there for
    // the delay.
    rectTransform->SetAnchoredX(HiddenX(shownX));
    _slide = Animate(rectTransform, Prop::AnchoredX, shownX, DURATION).SetEase(Ease::OutCubic).SetDelay(SHOW_DELAY);
}

void ShowBookmarksConversationButtonUI::AnimateOut() {
    const float shownX = ShownX();
    Fade(0, 0);
    _slide.Kill();
    _slide = Animate(rectTransform, Prop::AnchoredX, HiddenX(shownX), DURATION).SetEase(Ease::InCubic);
}

}  // namespace Velquor
