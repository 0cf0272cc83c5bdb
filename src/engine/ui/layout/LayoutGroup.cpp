/*
 * Measures and places children for the concrete layouts, which supply the measuring and arranging
 * without padding. Measurements are cached until Invalidate, since layouts above may repeat the
 * queries within a pass. Applying first settles the group's own size, then arranges the children
 * in the room this leaves and writes each cell to its child.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Velquor {
namespace {

constexpr int ALIGNMENTS_PER_AXIS = 3;
constexpr Vec2 TOP_LEFT{0, 1};

}  // namespace

void LayoutGroup::SetAlignment(LayoutAlign value) {
    SetMirrors(false);
    Change(align, value);
}

float LayoutGroup::PreferredWidth() {
    if (!_preferredWidth) _preferredWidth = MeasureWidth(ManagedChildren()) + PaddingSize().x;
    return *_preferredWidth;
}

float LayoutGroup::PreferredHeight(float width) {
    // One width is remembered at a time; asking for another measures again and replaces it.
    if (!_measuredSize || _measuredSize->x != width) {
        const float room = std::max(0.f, width - PaddingSize().x);
        _measuredSize = Vec2(width, MeasureHeight(ManagedChildren(), room) + PaddingSize().y);
    }
    return _measuredSize->y;
}

void LayoutGroup::Invalidate() {
    _preferredWidth.reset();
    _measuredSize.reset();
    RequestApply();
}

void LayoutGroup::Describe(Fields& fields) {
    VQ_FIELDS(fields, padding, align, mirror);
}

float LayoutGroup::AlignmentOn(int axis) const {
    // Relies on the enum listing three rows of three. `Right` is 5, so row 1 and column 2, which
    // gives 1 horizontally and 0.5 vertically.
    const auto [row, column] = std::div(static_cast<int>(align), ALIGNMENTS_PER_AXIS);
    return static_cast<float>(axis == HORIZONTAL ? column : row) / (ALIGNMENTS_PER_AXIS - 1);
}

void LayoutGroup::Created() {
    // Mirroring moves cells without resizing them, so the cached measurements stay valid and no
    // parent needs marking.
    Listen(Layout::OnDirectionChanged, &LayoutGroup::RequestApply);
}

void LayoutGroup::Apply() {
    const Object& self = *Self();
    if (!IsPlacedByParent()) {
        // Width goes first because the height is then measured for the object's current width.
        for (const int axis : {HORIZONTAL, VERTICAL}) {
            if (!self.HasOwnSize(axis) && self.AnchorMin()[axis] == self.AnchorMax()[axis]) FitToContent(axis);
        }
    }

    const Children children = ManagedChildren();
    const std::vector<Cell> cells = Arrange(children, glm::max(self.Size() - PaddingSize(), 0.f));
    for (size_t index = 0; index < children.size(); ++index) Place(*children[index], cells[index]);
}

LayoutGroup::Children LayoutGroup::ManagedChildren() const {
    Children children;
    const Object& self = *Self();
    for (int index = 0; index < self.ChildCount(); ++index) {
        Object& child = self.ChildAt(index);
        if (child.IsActiveSelf() && !LayoutElement::Of(child).IsIgnored()) children.push_back(&child);
    }
    return children;
}

void LayoutGroup::Place(Object& child, Cell cell) const {
    cell.offset += Vec2(padding.left, padding.top);
    if (mirror && Layout::IsRightToLeft()) cell.offset.x = Self()->Width() - cell.offset.x - cell.size.x;

    // Driving a size makes it no longer the object's own. A child whose own size already matches
    // its cell is left alone, so it keeps being measured by that size.
    const glm::bvec2 keepsSize(child.HasOwnSize(HORIZONTAL) && child.Width() == cell.size.x,
                               child.HasOwnSize(VERTICAL) && child.Height() == cell.size.y);
    child.SetAnchors(TOP_LEFT, TOP_LEFT);
    for (const int axis : {HORIZONTAL, VERTICAL}) {
        if (!keepsSize[axis]) child.DriveSize(axis, cell.size[axis]);
    }
    // Cells count Y downwards and positions count it upwards, so this takes the cell's lower left
    // corner and adds the pivot. An offset of (10, 20), a size of (100, 40) and a centred pivot
    // give (10, -60) + (50, 20) = (60, -40).
    child.SetAnchoredPosition(Vec2(cell.offset.x, -cell.offset.y - cell.size.y) + cell.size * child.Pivot());
}

}  // namespace Velquor
