/*
 * Joins a row's options button to its dialog and passes copy and archive clicks on with the row's
 * bookmark. Button clicks travel over one static event, so each dialog hears them from other rows
 * too and opens just for its own button. Initialize has to supply the bookmark and the scroll view
 * before a click can report the right word.
 */
#include "ui/bookmarks/list/OptionsDialogUI.h"

#include "ui/bookmarks/BookmarksUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/ContextDialogUI.h"

namespace Velquor {
namespace {

/// Of the closing animation.
constexpr float ARCHIVE_DELAY_FRACTION = 0.8f;

}  // namespace

VQ_REGISTER(OptionsButtonUI);
VQ_REGISTER(OptionsDialogUI);

void OptionsButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, optionButton);
    fields.SetMissingText("OptionButtonUI is missing required references");
}

void OptionsButtonUI::Created() {
    Listen(optionButton->OnButtonClicked, [this] { OnShowOptionsClicked.Raise(this); });
}

void OptionsDialogUI::Describe(Fields& fields) {
    // Adds the inherited contextDialog, which the handlers below use.
    ListDialogUI::Describe(fields);
    VQ_REQUIRED(fields, optionsButton, archiveButton, copyWordButton);
    fields.SetMissingText("OptionsDialog is missing required references");
}

void OptionsDialogUI::Created() {
    Listen(OptionsButtonUI::OnShowOptionsClicked, [this](Ref<OptionsButtonUI> sender) {
        if (sender == optionsButton) Open();
    });
    Listen(BookmarksUI::OnNewDataLoaded, [this] {
        if (contextDialog->IsDialogOpened()) contextDialog->HideDialogInstant();
    });
    Listen(archiveButton->OnButtonClicked, &OptionsDialogUI::HandleArchiveClicked);
    Listen(copyWordButton->OnButtonClicked, [this] {
        contextDialog->HideDialog();
        OnCopyWordClicked.Raise(_bookmark);
    });
}

void OptionsDialogUI::Initialize(const BookmarkDto& bookmark, Ref<Object> scrollView) {
    _bookmark = bookmark;
    contextDialog->SetViewportRect(scrollView);
}

void OptionsDialogUI::HandleArchiveClicked() {
    if (!contextDialog->IsDialogOpened()) return;
    contextDialog->HideDialog();
    // The bookmark is copied now, so an Initialize for another row during the wait cannot change
    // what is archived. An animation of 0.5 seconds gives a wait of 0.4.
    After(contextDialog->AnimDuration() * ARCHIVE_DELAY_FRACTION,
          [this, bookmark = _bookmark] { OnArchiveButtonClicked.Raise(bookmark); });
}

}  // namespace Velquor
