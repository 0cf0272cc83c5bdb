/*
 * Offers the sort modes and reports the one chosen, with its direction. The query cell stores that
 * order and calls UpdateButtonsIconsDirection, which prepares the entries for the next click.
 */
#include "ui/bookmarks/query/SortDialogUI.h"

#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/ContextDialogUI.h"

namespace Velquor {

VQ_REGISTER(ShowSortOptionsButtonUI);
VQ_REGISTER(SortDialogUI);

void ShowSortOptionsButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, showSortOptionsButton);
}

void ShowSortOptionsButtonUI::Created() {
    Listen(showSortOptionsButton->OnButtonClicked, [] { OnShowSortOptionsClicked.Raise(); });
}

void SortDialogUI::Describe(Fields& fields) {
    ListDialogUI::Describe(fields);
    VQ_REQUIRED(fields, sortButtons);
}

void SortDialogUI::Created() {
    // The event carries no sender, so each SortDialogUI that listens will open.
    Listen(ShowSortOptionsButtonUI::OnShowSortOptionsClicked, &SortDialogUI::Open);
    for (const Ref<SortButtonUI>& entry : sortButtons) {
        Listen(entry->OnButtonClicked, &SortDialogUI::HandleSortButtonClicked);
    }
}

void SortDialogUI::UpdateButtonsIconsDirection(VocabularySortMode selectedMode, SortDirection selectedDirection) {
    for (const Ref<SortButtonUI>& entry : sortButtons) {
        // With mode A current and ascending, A's entry gets descending and the others ascending.
        entry->SetDirection(entry->Mode() == selectedMode ? Opposite(selectedDirection) : selectedDirection);
    }
}

const std::string& SortDialogUI::GetVocabularySortModeGlyph(VocabularySortMode mode) const {
    for (const Ref<SortButtonUI>& entry : sortButtons) {
        if (entry->Mode() == mode) return entry->ModeGlyph();
    }
    throw std::out_of_range("SortDialogUI has no entry for " + EnumName(mode));
}

void SortDialogUI::HandleSortButtonClicked(Ref<SortButtonUI> entry) {
    // Both values are read before the listeners run, which matters because they may change this
    // entry's direction during the call.
    OnSortButtonClicked.Raise(entry->Mode(), entry->Direction());
    contextDialog->HideDialog();
}

}  // namespace Velquor
