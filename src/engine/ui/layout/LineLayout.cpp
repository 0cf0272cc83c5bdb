/*
 * Lines children up along one axis, for rows and columns alike. Widths are always settled before
 * heights, because a child's height can depend on its width. Lengths shares out the room along the
 * line, and Breadth sizes a child across it. MeasureHeight and Arrange both start from Widths, so
 * a height is measured with the widths that placing will use.
 */
#include "engine/ui/layout/LineLayout.h"

#include <numeric>

#include "engine/ui/layout/LayoutElement.h"

namespace Velquor {

VQ_REGISTER(HorizontalLayout);
VQ_REGISTER(VerticalLayout);

namespace {

/// Sums that differ by less than this are equal, so that a row which fits its content exactly wraps no text.
constexpr float SLACK = 0.01f;

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

/// Shares out `amount`, which may be negative, in proportion to the weights.
void Distribute(std::vector<float>& lengths, const std::vector<float>& weights, float amount) {
    // With no weights nothing changes, which also avoids dividing by zero.
    const float total = Sum(weights);
    if (total <= 0) return;
    for (size_t index = 0; index < lengths.size(); ++index) lengths[index] += amount * (weights[index] / total);
}

}  // namespace

LineLayout::LineLayout(int axis) : stretch(axis == VERTICAL), _axis(axis) {}

void LineLayout::SetReversed(bool value) {
    SetMirrors(false);
    Change(reverse, value);
}

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    VQ_FIELDS(fields, spacing, reverse, stretch);
}

float LineLayout::TotalSpacing(const Children& children) const {
    // The empty case is handled apart because the unsigned `size() - 1` would wrap round to a huge
    // number.
    return children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
}

float LineLayout::MeasureWidth(const Children& children) const {
    float width = 0;
    for (const Object* child : children) {
        width = _axis == HORIZONTAL ? width + Layout::WidthOf(*child) : std::max(width, Layout::WidthOf(*child));
    }
    return width + (_axis == HORIZONTAL ? TotalSpacing(children) : 0);
}

float LineLayout::MeasureHeight(const Children& children, float width) const {
    const std::vector<float> widths = Widths(children, width);
    float height = 0;
    for (size_t index = 0; index < children.size(); ++index) {
        const float childHeight = Layout::HeightOf(*children[index], widths[index]);
        height = _axis == VERTICAL ? height + childHeight : std::max(height, childHeight);
    }
    return height + (_axis == VERTICAL ? TotalSpacing(children) : 0);
}

// The size across the line, tried in order: the object's own, the whole room when stretching
// without a preferred size, then the content's, capped at the room. A child with nothing to
// measure takes the room. The element's limits come last, so a minimum can exceed the room.
float LineLayout::Breadth(const Object& child, int axis, float room, float width) const {
    const LayoutElement& element = LayoutElement::Of(child);
    if (child.HasOwnSize(axis)) return element.Limit(axis, child.Size()[axis]);
    if (stretch && !element.Preferred(axis)) return element.Limit(axis, room);
    const float size = Layout::ContentSize(child, axis, width).value_or(room);
    return element.Limit(axis, size > room + SLACK ? room : size);
}

std::vector<float> LineLayout::Lengths(const Children& children, float room, const std::vector<float>& widths) const {
    std::vector<float> lengths;
    std::vector<float> flexes;
    std::vector<float> yields;
    for (size_t index = 0; index < children.size(); ++index) {
        const Object& child = *children[index];
        const LayoutElement& element = LayoutElement::Of(child);
        float length = element.Min(_axis);
        // A flexible child starts from its minimum, and its content is not measured here.
        if (element.Flex() <= 0) {
            length = _axis == HORIZONTAL ? Layout::WidthOf(child) : Layout::HeightOf(child, widths[index]);
        }
        lengths.push_back(length);
        flexes.push_back(std::max(element.Flex(), 0.f));
        // What a child can give up when the row is too narrow, down to its minimum. Heights and
        // sizes of the object's own never shrink.
        yields.push_back(_axis == HORIZONTAL && !child.HasOwnSize(_axis) ? length - element.Min(_axis) : 0);
    }

    const float spare = room - TotalSpacing(children) - Sum(lengths);
    // With 200 to spare, flexes of 1 and 3 add 50 and 150. Without any flex the room stays spare,
    // and Arrange aligns the children in it.
    if (spare > 0) Distribute(lengths, flexes, spare);
    // Children of 150 and 100 without minimums in a room of 200 lack 50 and give up 30 and 20,
    // ending at 120 and 80. The cut stops at what they can yield, so beyond that the line
    // overflows.
    if (spare < -SLACK) Distribute(lengths, yields, std::max(spare, -Sum(yields)));
    for (size_t index = 0; index < children.size(); ++index) {
        // Room that a maximum cuts off here is not shared out again.
        lengths[index] = LayoutElement::Of(*children[index]).Limit(_axis, lengths[index]);
    }
    return lengths;
}

std::vector<float> LineLayout::Widths(const Children& children, float room) const {
    // Lengths reads the widths only for a vertical line, so a row can pass none.
    if (_axis == HORIZONTAL) return Lengths(children, room, {});
    std::vector<float> widths;
    for (const Object* child : children) widths.push_back(Breadth(*child, HORIZONTAL, room, 0));
    return widths;
}

std::vector<LayoutGroup::Cell> LineLayout::Arrange(const Children& children, Vec2 room) const {
    const std::vector<float> widths = Widths(children, room.x);
    const std::vector<float> lengths = _axis == HORIZONTAL ? widths : Lengths(children, room.y, widths);
    const int across = 1 - _axis;

    std::vector<Cell> cells(children.size());
    // Starts from the final lengths, so whatever is still spare, or negative on overflow, goes
    // where the alignment says.
    float position = (room[_axis] - Sum(lengths) - TotalSpacing(children)) * AlignmentOn(_axis);
    for (size_t step = 0; step < children.size(); ++step) {
        // Reversing changes the order in which positions are handed out, but each cell stays at
        // its child's index, which is how LayoutGroup pairs them. Of three children, the last is
        // placed first.
        const size_t index = reverse ? children.size() - 1 - step : step;
        const float height =
            _axis == VERTICAL ? lengths[index] : Breadth(*children[index], VERTICAL, room.y, widths[index]);
        Cell& cell = cells[index];
        cell.size = {widths[index], height};
        cell.offset[_axis] = position;
        cell.offset[across] = (room[across] - cell.size[across]) * AlignmentOn(across);
        position += lengths[index] + spacing;
    }
    return cells;
}

}  // namespace Velquor
