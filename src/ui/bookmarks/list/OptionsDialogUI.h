#pragma once

#include "records/vocabulary/Bookmarks.h"
#include "ui/bookmarks/list/ListDialogUI.h"

namespace Velquor {

class ButtonUI;

/// The button of a word's row that opens its options.
class OptionsButtonUI : public Component {
public:
    static inline Event<Ref<OptionsButtonUI>> OnShowOptionsClicked;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    Ref<ButtonUI> optionButton;
};

/// Offers to copy or archive a bookmark.
class OptionsDialogUI : public ListDialogUI {
public:
    /// When the dialog has almost closed, with the bookmark that it had at the click.
    Event<BookmarkDto> OnArchiveButtonClicked;
    Event<BookmarkDto> OnCopyWordClicked;

    void Initialize(const BookmarkDto& bookmark, Ref<Object> scrollView);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleArchiveClicked();

    Ref<OptionsButtonUI> optionsButton;
    Ref<ButtonUI> archiveButton;
    Ref<ButtonUI> copyWordButton;

    BookmarkDto _bookmark;
};

}  // namespace Velquor
