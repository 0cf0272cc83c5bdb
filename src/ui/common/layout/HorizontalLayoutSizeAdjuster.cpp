/*
 * Adds up the widths of a row's active children with spacing and padding, on each update under an
 * enabled canvas, and sets the row to the sum. The last sum is kept, so the layout is rebuilt only
 * when it changes.
 */
#include "ui/common/layout/HorizontalLayoutSizeAdjuster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LineLayout.h"

namespace Velquor {

VQ_REGISTER(HorizontalLayoutSizeAdjuster);

void HorizontalLayoutSizeAdjuster::Created() {
    _layoutGroup = Require<HorizontalLayout>();
    _parentCanvas = FindInParents<Canvas>();
}

void HorizontalLayoutSizeAdjuster::Update() {
    if (_parentCanvas && _parentCanvas->IsEnabled()) AdjustSizeToFitChildren();
}

void HorizontalLayoutSizeAdjuster::AdjustSizeToFitChildren() {
    Object& row = *Self();
    float width = Padding.x + _layoutGroup->Padding().left + _layoutGroup->Padding().right;
    for (int index = 0; index < row.ChildCount(); ++index) {
        if (!row.ChildAt(index).IsActive()) continue;
        // What the child asks for, since a row that is still too narrow has squeezed it.
        width += Layout::WidthOf(row.ChildAt(index));
        // Without padding, three children of 50 with a spacing of 10 give 170. With the third
        // inactive the sum is 120, not 110.
        if (index + 1 < row.ChildCount()) width += _layoutGroup->Spacing();
    }
    // The kept width starts at 0, so a row whose first sum is 0 retains the width it was given.
    if (Approximately(width, _lastTotalWidth)) return;
    _lastTotalWidth = width;
    row.SetWidth(width);
    Layout::Rebuild(row);
}

}  // namespace Velquor
