/*
 * Flows children into rows and wraps them by column count or by the room left. Measuring a height
 * and arranging both run Flow, so for the same width the cells come out as tall as they were
 * measured. Flow closes each row through FinishRow before it starts the next, because the next
 * row's top depends on the height set there.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Velquor {

VQ_REGISTER(GridLayout);

namespace {

/// Rounding must not push the last cell of a full row into the next.
constexpr float SLACK = 0.01f;

}  // namespace

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    VQ_FIELDS(fields, columns, cellSize, spacing);
}

float GridLayout::MeasureWidth(const Children& children) const {
    float widest = 0;
    float total = 0;
    for (const Object* child : children) {
        const float width = cellSize.x > 0 ? cellSize.x : Layout::WidthOf(*child);
        widest = std::max(widest, width);
        total += width + spacing.x;
    }
    // Columns count even when there are fewer children. Three columns, a widest child of 50 and a
    // spacing of 10 give 3 * 60 = 180, and dropping the trailing gap leaves 170.
    if (columns > 0) total = static_cast<float>(columns) * (widest + spacing.x);
    return std::max(0.f, total - spacing.x);
}

float GridLayout::MeasureHeight(const Children& children, float width) const {
    return HeightOf(Flow(children, width));
}

std::vector<LayoutGroup::Cell> GridLayout::Arrange(const Children& children, Vec2 room) const {
    std::vector<Cell> cells = Flow(children, room.x);
    // Negative when the rows are taller than the room, so centred content then sticks out equally
    // at top and bottom.
    const float top = (room.y - HeightOf(cells)) * AlignmentOn(VERTICAL);
    for (Cell& cell : cells) cell.offset.y += top;
    return cells;
}

Vec2 GridLayout::SizeOf(const Object& child, float room) const {
    float width = cellSize.x;
    // Each column is counted with one gap, hence the extra spacing. A room of 320 with 3 columns
    // and a spacing of 10 gives 330 / 3 - 10 = 100.
    if (width <= 0 && columns > 0) width = std::max(0.f, (room + spacing.x) / static_cast<float>(columns) - spacing.x);
    if (!HasEqualCells()) width = child.HasOwnSize(HORIZONTAL) ? child.Width() : std::min(Layout::WidthOf(child), room);
    return {width, cellSize.y > 0 ? cellSize.y : Layout::HeightOf(child, width)};
}

std::vector<LayoutGroup::Cell> GridLayout::Flow(const Children& children, float room) const {
    std::vector<Cell> cells;
    size_t rowStart = 0;
    Vec2 position;
    float widestRow = 0;
    for (const Object* child : children) {
        const Vec2 size = SizeOf(*child, room);
        const int inRow = static_cast<int>(cells.size() - rowStart);
        // Without a column count, a row takes at least one child, so one wider than the room gets
        // a row to itself and `cells.back()` below never meets an empty list.
        if (columns > 0 ? inRow == columns : inRow > 0 && position.x + size.x > room + SLACK) {
            FinishRow(std::span(cells).subspan(rowStart), room, widestRow);
            position = {0, position.y + cells.back().size.y + spacing.y};
            rowStart = cells.size();
        }
        cells.push_back({position, size});
        widestRow = std::max(widestRow, position.x + size.x);
        position.x += size.x + spacing.x;
    }
    if (!cells.empty()) FinishRow(std::span(cells).subspan(rowStart), room, widestRow);
    return cells;
}

void GridLayout::FinishRow(std::span<Cell> row, float room, float widestRow) const {
    // Equal cells stay in their columns, also in a short last row.
    const float width = HasEqualCells() ? widestRow : row.back().offset.x + row.back().size.x;
    // Every cell of the row gets the tallest height, which lets Flow and HeightOf read just the
    // last cell to find the row's bottom.
    const float height = std::ranges::max(row, {}, [](const Cell& cell) { return cell.size.y; }).size.y;
    for (Cell& cell : row) {
        cell.offset.x += (room - width) * AlignmentOn(HORIZONTAL);
        cell.size.y = height;
    }
}

float GridLayout::HeightOf(const std::vector<Cell>& cells) {
    return cells.empty() ? 0 : cells.back().offset.y + cells.back().size.y;
}

}  // namespace Velquor
