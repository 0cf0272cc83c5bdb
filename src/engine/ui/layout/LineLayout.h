#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Velquor {

/// Children one after another along an axis. In a row that is too narrow, those without a width of their own shrink.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    bool IsReversed() const { return reverse; }
    /// Ends the group's mirroring, like `SetAlignment`.
    void SetReversed(bool value);
    /// Whether children without a size of their own fill the line's breadth.
    void SetStretch(bool value) { Change(stretch, value); }

protected:
    explicit LineLayout(int axis);

private:
    void Describe(Fields& fields) override;
    float MeasureWidth(const Children& children) const override;
    float MeasureHeight(const Children& children, float width) const override;
    std::vector<Cell> Arrange(const Children& children, Vec2 room) const override;

    float TotalSpacing(const Children& children) const;
    float Breadth(const Object& child, int axis, float room, float width) const;
    std::vector<float> Lengths(const Children& children, float room, const std::vector<float>& widths) const;
    std::vector<float> Widths(const Children& children, float room) const;

    float spacing = 0;
    bool reverse = false;
    bool stretch;
    int _axis;
};

/// A row. By default its children keep their heights and are centred on it.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(HORIZONTAL) { align = LayoutAlign::Left; }
};

/// A column. By default its children fill its width.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(VERTICAL) { align = LayoutAlign::Top; }
};

}  // namespace Velquor
