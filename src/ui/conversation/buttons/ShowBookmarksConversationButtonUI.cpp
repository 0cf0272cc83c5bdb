#include "ui/conversation/buttons/ShowBookmarksConversationButtonUI.h"

#include "conversation/ConversationController.h"
#include "ui/bookmarks/BookmarksTotalCountUI.h"
#include "ui/bookmarks/BookmarksUI.h"
#include "ui/transcript/explorer/WordExplorerBookmarkButton.h"

namespace Velquor {
namespace {

constexpr float SLIDE_DISTANCE = 200;

}  // namespace

VQ_REGISTER(ShowBookmarksConversationButtonUI);

void ShowBookmarksConversationButtonUI::Describe(Fields& fields) {
    HudButton::Describe(fields);
    VQ_REQUIRED(fields, rectTransform, bookmarksTotalCountUI);
    fields.SetMissingText("ShowBookmarksButtonUI is missing required components");
}

void ShowBookmarksConversationButtonUI::Created() {
    HudButton::Created();
    ShowBetweenRecordings();
    _shownX = rectTransform->AnchoredX();

    const auto showTotalOf = [this](const auto& change) {
        bookmarksTotalCountUI->UpdateCount(change.BookmarksTotalCount);
    };
    Listen(WordExplorerBookmarkButton::OnBookmarkAdded, showTotalOf);
    Listen(WordExplorerBookmarkButton::OnBookmarkArchived, showTotalOf);
    Listen(BookmarksUI::OnBookmarksTotalCountUpdated, [this](int total) { bookmarksTotalCountUI->UpdateCount(total); });
    Listen(_conversation->OnBookmarksTotalCountInitialized,
           [this](int total) { bookmarksTotalCountUI->Initialize(total); });
}

void ShowBookmarksConversationButtonUI::AnimateIn() {
    Fade(1, SHOW_DELAY);
    _slide.Kill();
    rectTransform->SetAnchoredX(_shownX - SLIDE_DISTANCE);
    _slide = Animate(rectTransform, Prop::AnchoredX, _shownX, DURATION).SetEase(Ease::OutCubic).SetDelay(SHOW_DELAY);
}

void ShowBookmarksConversationButtonUI::AnimateOut() {
    Fade(0, 0);
    _slide.Kill();
    _slide = Animate(rectTransform, Prop::AnchoredX, _shownX - SLIDE_DISTANCE, DURATION).SetEase(Ease::InCubic);
}

}  // namespace Velquor
