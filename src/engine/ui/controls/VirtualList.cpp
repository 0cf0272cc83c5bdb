/*
 * Shows a window of rows from a delegate in cells that are reused. A reload measures the rows into
 * `_starts`, and `ShowVisibleRows` then finds the rows in view, recycles cells outside them, asks
 * the delegate for missing ones and has `PlaceCells` lay them out. `LateUpdate` repeats this after
 * the base class's update, so scrolling and tweened cell sizes take effect in each frame that runs
 * it. While the delegate is providing a cell, `_requestedIndex` tells `TakeCell` which row it is
 * for and blocks nested passes.
 */
#include "engine/ui/controls/VirtualList.h"

namespace Velquor {

VQ_REGISTER(ListCell);
VQ_REGISTER(VirtualList);

void VirtualList::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    VQ_FIELDS(fields, spacing, padding);
}

void VirtualList::Created() {
    const Ref<Object> container = Object::Create("Content", Viewport());
    container->SetLayer(Self()->Layer());
    container->SetAsFirstSibling();
    SetContent(container);
    _spacer = Object::Create("TrailingSpacer", container)->Add<LayoutElement>();
    ScrollView::Created();
}

void VirtualList::LateUpdate() {
    if (_pendingReload) ReloadData(*_pendingReload);
    ScrollView::LateUpdate();
    ShowVisibleRows();
}

void VirtualList::DragPrepared(const PointerEvent& event) {
    // Otherwise the running jump would keep writing the position against the drag.
    _jump.Kill();
    ScrollView::DragPrepared(event);
}

void VirtualList::SetDelegate(Ref<ListDelegate> delegate) {
    _delegate = delegate;
    // Leaves the delegate uncalled for now; `LateUpdate` does the reload, from the start of the
    // list.
    _pendingReload = 0;
}

void VirtualList::ReloadData(float scrollPositionFactor) {
    Reload(scrollPositionFactor, false);
}

void VirtualList::ReloadDataKeepingFirstCell(float scrollPositionFactor) {
    Reload(scrollPositionFactor, true);
}

void VirtualList::Reload(float scrollPositionFactor, bool keepsFirstCell) {
    _pendingReload = scrollPositionFactor;
    // Without content there is nothing to lay out, so the factor waits for `LateUpdate`.
    if (!IsCreated()) return;
    _pendingReload.reset();

    MeasureRows();
    // An end of 0 recycles every cell. The minimum lets go of the first cell too when the data has
    // become empty.
    RecycleCellsOutside(0, keepsFirstCell ? std::min(1, NumberOfCells()) : 0);
    if (const Ref<ListCell> kept = GetCellViewAtDataIndex(0)) SizeCell(*kept);
    // Must come before the position is set, because the scroll size follows from the content
    // length computed here.
    PlaceCells();
    StopMovement();
    SetScrollPosition(scrollPositionFactor * ScrollSize());
}

void VirtualList::ReloadDataFrom(int firstChangedRow) {
    // With no measured rows to build on, this becomes a full reload at the current fraction of the
    // scroll size.
    if (!IsCreated() || _pendingReload) return ReloadData(ScrollSize() > 0 ? ScrollPosition() / ScrollSize() : 0);

    MeasureRows();
    RecycleCellsOutside(0, std::clamp(firstChangedRow, 0, NumberOfCells()));
    for (const auto& [index, cell] : _cells) {
        if (cell) SizeCell(*cell);
    }
    PlaceCells();
    SetScrollPosition(ScrollPosition());
}

void VirtualList::MeasureRows() {
    const int count = _delegate ? _delegate->GetNumberOfCells(*this) : 0;
    // Sizes 20 and 30 with a leading padding of 10 and a spacing of 5 give 10, 35, 70. The extra
    // last entry lets `SizeOfRow` work for the last row, and keeps the list from being empty
    // without data.
    std::vector<float> starts{ScrollAxis() == VERTICAL ? padding.top : padding.left};
    for (int index = 0; index < count; ++index) {
        starts.push_back(starts.back() + std::max(_delegate->GetCellViewSize(*this, index), 0.f) + spacing);
    }
    // Replaced in one go, so the old offsets stay complete while the delegate is being asked.
    _starts = std::move(starts);
}

void VirtualList::RefreshActiveCellViews() {
    // Iterates over a copy, because a refresh may scroll or reload the list and so change
    // `_cells`.
    for (const auto& [index, cell] : std::map(_cells)) {
        if (cell) Guarded([&] { cell->RefreshCellView(); });
    }
}

Ref<ListCell> VirtualList::GetCellViewAtDataIndex(int dataIndex) const {
    const auto found = _cells.find(dataIndex);
    return found == _cells.end() ? nullptr : found->second;
}

float VirtualList::ScrollPosition() const {
    // With the pivot at the top, rows run towards negative y and the content moves up as it
    // scrolls, so an anchored y of 120 is position 120. With the pivot at 0 it is position -120.
    return IsCreated() ? -RowDirection() * Content()->AnchoredPosition()[ScrollAxis()] : 0;
}

void VirtualList::SetScrollPosition(float position) {
    if (!IsCreated()) return;
    Vec2 anchored = Content()->AnchoredPosition();
    anchored[ScrollAxis()] = position > 0 ? -RowDirection() * std::min(position, ScrollSize()) : 0;
    Content()->SetAnchoredPosition(anchored);
    ShowVisibleRows();
}

float VirtualList::ScrollSize() const {
    return IsCreated() ? std::max(Content()->Size()[ScrollAxis()] - Viewport()->Size()[ScrollAxis()], 0.f) : 0;
}

float VirtualList::GetScrollPositionForCellViewIndex(int cellIndex) const {
    return _starts[std::clamp(cellIndex, 0, NumberOfCells())];
}

Tween VirtualList::JumpToDataIndex(int dataIndex, float seconds, Ease ease) {
    _jump.Kill();
    StopMovement();
    // Leaves the gap before the row in view; the first row goes to 0 instead, so that the leading
    // padding shows.
    const float target = dataIndex > 0 ? GetScrollPositionForCellViewIndex(dataIndex) - spacing : 0;
    if (seconds <= 0) {
        SetScrollPosition(target);
        return {};
    }
    const auto move = [this](float position) { SetScrollPosition(position); };
    // Without the limit the easing would head for a point beyond the end, and the list would stop
    // abruptly on the way.
    return _jump = AnimateValue(ScrollPosition(), std::min(target, ScrollSize()), seconds, move).SetEase(ease);
}

Ref<ListCell> VirtualList::TakeCell(Ref<ListCell> cellTemplate) {
    std::erase(_recycled, nullptr);
    const auto spare =
        std::ranges::find_if(_recycled, [&](const Ref<ListCell>& cell) { return cell->_template == cellTemplate; });
    const bool isNew = spare == _recycled.end();
    const Ref<ListCell> cell = isNew ? Instantiate(cellTemplate, Content()) : *spare;
    if (!isNew) _recycled.erase(spare);

    cell->_template = cellTemplate;
    // This is -1 when the call does not come from `AddCell`, and the cell then has no row to take
    // its size from.
    cell->_index = _requestedIndex;
    if (!cell->Find<LayoutElement>()) cell->Self()->Add<LayoutElement>();
    // In its final shape, so that the delegate can measure texts in it.
    if (cell->_index >= 0) SizeCell(*cell);
    cell->Self()->SetActive(true);
    if (isNew) OnCellViewInstantiated.Raise(cell);
    return cell;
}

void VirtualList::ShowVisibleRows() {
    // The delegate may scroll the list while it fills a cell; the next frame catches up with that.
    if (_requestedIndex >= 0) return;

    const float viewStart = ScrollPosition();
    const float viewEnd = viewStart + Viewport()->Size()[ScrollAxis()];
    const auto rowsBefore = [this](float position) {
        // Counts the rows that begin before a position, leaving out the extra last entry. With
        // starts of 10, 35, 70, position 40 has two such rows, and the last of them, row 1, is the
        // one to begin with.
        return static_cast<int>(std::lower_bound(_starts.begin(), _starts.end() - 1, position) - _starts.begin());
    };
    const int first = std::max(rowsBefore(viewStart) - 1, 0);
    // One more, which a row that is shrinking may pull into view.
    const int end = std::min(rowsBefore(viewEnd) + 1, NumberOfCells());

    // Recycling first lets the cells that leave serve the rows that enter in the same pass.
    RecycleCellsOutside(first, end);
    for (int index = first; _delegate && index < end; ++index) {
        if (!_cells.contains(index)) AddCell(index);
    }
    PlaceCells();
}

void VirtualList::RecycleCellsOutside(int first, int end) {
    std::vector<Ref<ListCell>> leaving;
    std::erase_if(_cells, [&](const auto& entry) {
        const bool isOutside = entry.first < first || entry.first >= end;
        if (isOutside && entry.second) leaving.push_back(entry.second);
        return isOutside;
    });
    // Done after the map is updated, so code that runs on deactivation no longer finds these cells
    // in it.
    for (const Ref<ListCell>& cell : leaving) {
        cell->Self()->SetActive(false);
        _recycled.push_back(cell);
    }
}

void VirtualList::AddCell(int index) {
    // A row whose delegate throws stays empty, and is not asked for again in every frame.
    Ref<ListCell> cell;
    _requestedIndex = index;
    Guarded([&] { cell = _delegate->GetCellView(*this, index, index); });
    _requestedIndex = -1;

    const auto next = std::next(_cells.insert_or_assign(index, cell).first);
    if (cell) cell->Self()->SetAsLastSibling();
    // Keeps siblings in row order. Coming from the last place, the cell takes the next one's index
    // and pushes that one back; from an earlier place, its own removal would have shifted the
    // index.
    if (cell && next != _cells.end() && next->second)
        cell->Self()->SetSiblingIndex(next->second->Self()->SiblingIndex());
}

void VirtualList::SizeCell(ListCell& cell) const {
    const float size = SizeOfRow(cell._index);
    const Ref<LayoutElement> element = cell.Find<LayoutElement>();
    ScrollAxis() == VERTICAL ? element->SetMinHeight(size) : element->SetMinWidth(size);
    PlaceCell(*cell.Self(), _starts[cell._index], size);
}

void VirtualList::PlaceCells() {
    const int axis = ScrollAxis();
    float growth = 0;
    for (const auto& [index, cell] : _cells) {
        if (!cell) continue;
        const float length = LayoutElement::Of(*cell->Self()).Min(axis);
        PlaceCell(*cell->Self(), _starts[index] + growth, length);
        // A row measured at 20 whose cell has been tweened to 50 moves all later rows by 30.
        growth += length - SizeOfRow(index);
    }

    // The last offset includes a spacing after the final row, which is taken off again.
    float length = _starts.back() - (NumberOfCells() > 0 ? spacing : 0) + growth;
    length += axis == VERTICAL ? padding.bottom : padding.right;
    if (_spacer->Self()->IsActiveSelf()) length += _spacer->Min(axis);
    Object& container = *Content();
    // This runs every frame, so an unchanged length must not mark the layout dirty.
    if (container.HasOwnSize(axis) && container.Size()[axis] == length) return;
    axis == VERTICAL ? container.SetHeight(length) : container.SetWidth(length);
    Layout::MarkDirty(container);
}

void VirtualList::PlaceCell(Object& cell, float start, float length) const {
    const int axis = ScrollAxis();
    const float edge = Content()->Pivot()[axis];
    Vec2 anchorMin(0);
    Vec2 anchorMax(1);
    anchorMin[axis] = anchorMax[axis] = edge;
    cell.SetAnchors(anchorMin, anchorMax);

    Vec2 low(padding.left, padding.bottom);
    Vec2 size(-padding.left - padding.right, -padding.bottom - padding.top);
    // Rows that run down from a top edge have their low side at the far end: start 35 and length
    // 30 give -65. Across the axis, the cell stretches to the content less the padding.
    low[axis] = edge > 0 ? -start - length : start;
    size[axis] = length;
    cell.SetSizeDelta(size);
    cell.SetAnchoredPosition(low + size * cell.Pivot());
}

}  // namespace Velquor
