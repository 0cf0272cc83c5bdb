#pragma once

// A scroll view over any number of rows, of which only the visible ones exist as objects. Main thread.
//
//   <Object name="List" anchor="stretch"><VirtualList spacing="s" padding="0 margin"/></Object>
//
// The list makes its content object and owns the cells. It gives each cell a `LayoutElement` whose minimum height (in
// a row: width) is the delegate's size, and lays the cells out by that, so tweening it moves the rows that follow.

#include "engine/ui/controls/ListCell.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Velquor {

class VirtualList;

class ListDelegate {
public:
    virtual ~ListDelegate() = default;

    virtual int GetNumberOfCells(VirtualList& list) = 0;
    virtual float GetCellViewSize(VirtualList& list, int dataIndex) = 0;
    /// Takes a cell from `VirtualList::GetCellView` and fills it.
    virtual Ref<ListCell> GetCellView(VirtualList& list, int dataIndex, int cellIndex) = 0;
};

class VirtualList : public ScrollView {
public:
    /// A new copy of a template, before the delegate gets it.
    Event<Ref<ListCell>> OnCellViewInstantiated;

    /// The data is loaded in the next frame in which the list is running, unless `ReloadData` comes first.
    void SetDelegate(Ref<ListDelegate> delegate);

    /// For the delegate: a recycled cell of this template, or else a new copy.
    template <std::derived_from<ListCell> Cell>
    Ref<Cell> GetCellView(Ref<Cell> cellTemplate) {
        return TakeCell(cellTemplate).template As<Cell>();
    }

    /// Asks the delegate everything again, and goes to a fraction of the scroll size.
    void ReloadData(float scrollPositionFactor = 0);
    /// The same, but the cell of the first row stays untouched while it is visible, as a field that has the focus must.
    void ReloadDataKeepingFirstCell(float scrollPositionFactor);
    /// For rows that have come or gone from this one on: the cells of the rows before it stay untouched, and the
    /// position and a running fling stay as they are, as far as the new length allows.
    void ReloadDataFrom(int firstChangedRow);
    void RefreshActiveCellViews();

    int NumberOfCells() const { return static_cast<int>(_starts.size()) - 1; }
    /// Empty for a row that is not visible or does not exist.
    Ref<ListCell> GetCellViewAtDataIndex(int dataIndex) const;

    /// From 0 at the start to `ScrollSize` at the end. Setting it keeps the velocity.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;
    float Spacing() const { return spacing; }
    /// Where a row's leading edge lies; an index outside the data counts as the nearest end.
    float GetScrollPositionForCellViewIndex(int cellIndex) const;
    /// Brings a row to the start of the view, or as near as it can get. A drag ends an eased jump.
    Tween JumpToDataIndex(int dataIndex, float seconds = 0, Ease ease = Ease::OutCirc);

    /// While its object is active, its minimum size is added after the last row. The list itself never writes it.
    Ref<LayoutElement> TrailingSpacer() const { return _spacer; }

    void DragPrepared(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;

    int ScrollAxis() const { return ScrollsOn(VERTICAL) ? VERTICAL : HORIZONTAL; }
    /// The sign of the way in which the rows run along their axis.
    float RowDirection() const { return Content()->Pivot()[ScrollAxis()] > 0 ? -1 : 1; }
    float SizeOfRow(int index) const { return _starts[index + 1] - _starts[index] - spacing; }

    Ref<ListCell> TakeCell(Ref<ListCell> cellTemplate);
    void Reload(float scrollPositionFactor, bool keepsFirstCell);
    void MeasureRows();
    void ShowVisibleRows();
    void RecycleCellsOutside(int first, int end);
    void AddCell(int index);
    void SizeCell(ListCell& cell) const;
    void PlaceCells();
    void PlaceCell(Object& cell, float start, float length) const;

    float spacing = 0;
    Insets padding;

    Ref<ListDelegate> _delegate;
    std::optional<float> _pendingReload;
    /// Where each row begins, and where one more would.
    std::vector<float> _starts{0};
    std::map<int, Ref<ListCell>> _cells;
    std::vector<Ref<ListCell>> _recycled;
    int _requestedIndex = -1;
    Ref<LayoutElement> _spacer;
    Tween _jump;
};

}  // namespace Velquor
