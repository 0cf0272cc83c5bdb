#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Velquor {

/// Children in rows. With `columns` or a `cellSize` they fill equal cells; with neither they keep their widths and
/// wrap like words.
class GridLayout : public LayoutGroup {
public:
    int Columns() const { return columns; }
    void SetColumns(int value) { Change(columns, value); }
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }

private:
    void Describe(Fields& fields) override;
    float MeasureWidth(const Children& children) const override;
    float MeasureHeight(const Children& children, float width) const override;
    std::vector<Cell> Arrange(const Children& children, Vec2 room) const override;

    bool HasEqualCells() const { return columns > 0 || cellSize.x > 0; }
    Vec2 SizeOf(const Object& child, float room) const;
    /// The cells, aligned across but starting at the top.
    std::vector<Cell> Flow(const Children& children, float room) const;
    void FinishRow(std::span<Cell> row, float room, float widestRow) const;
    static float HeightOf(const std::vector<Cell>& cells);

    /// 0 takes as many as fit.
    int columns = 0;
    /// A width of 0 shares the row among the columns; a height of 0 is that of the row's tallest child.
    Vec2 cellSize;
    Vec2 spacing;
};

}  // namespace Velquor
