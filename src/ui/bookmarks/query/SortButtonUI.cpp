/*
 * Pairs a fixed sort mode with a changing direction and passes clicks on with the button itself,
 * so that the dialog can read both.
 */
#include "ui/bookmarks/query/SortButtonUI.h"

#include "engine/text/Icon.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(SortButtonUI);

void PointSortArrow(Object& arrow, SortDirection direction) {
    arrow.SetLocalScale(direction == SortDirection::Ascending ? 1.f : -1.f);
}

void SortButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, sortButton, sortDirectionImg, vocabularySortModeImg);
    VQ_FIELDS(fields, vocabularySortMode);
}

void SortButtonUI::Created() {
    Listen(sortButton->OnButtonClicked, [this] { OnButtonClicked.Raise(this); });
}

void SortButtonUI::SetDirection(SortDirection direction) {
    // Arrow and stored direction change together, so that the arrow shows what a click will
    // choose.
    _sortDirection = direction;
    PointSortArrow(*sortDirectionImg, direction);
}

const std::string& SortButtonUI::ModeGlyph() const {
    return vocabularySortModeImg->Glyph();
}

}  // namespace Velquor
