/*
 * Remembers the height at which a row's dialog opened and, checking on each update, hides the
 * dialog once the row has moved too far from it.
 */
#include "ui/bookmarks/list/ListDialogUI.h"

#include "ui/common/popups/ContextDialogUI.h"

namespace Velquor {

void ListDialogUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, contextDialog);
}

void ListDialogUI::Open() {
    if (contextDialog->IsDialogOpened()) return;
    _openedAtY = Self()->Position().y;
    contextDialog->ShowDialog();
}

void ListDialogUI::Update() {
    // Opened at y 200, it stays through 250 and hides at 251 or 149.
    if (contextDialog->IsDialogOpened() && std::abs(Self()->Position().y - _openedAtY) > POSITION_DELTA_CLOSE)
        contextDialog->HideDialog();
}

void ListDialogUI::Disabled() {
    // The cell may come back as another row.
    contextDialog->HideDialogInstant();
}

}  // namespace Velquor
