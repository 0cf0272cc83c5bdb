#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Velquor {

VQ_ENUM(LayoutAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Places its object's active children. On an axis where the object neither stretches nor has a size of its own, it
/// also takes the size that they need.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { Change(padding, value); }
    LayoutAlign Alignment() const { return align; }
    /// Code that aligns or reverses a group speaks of the screen's left and right, so that also ends its mirroring.
    void SetAlignment(LayoutAlign value);
    void SetMirrors(bool value) { Change(mirror, value); }

    float PreferredWidth() final;
    float PreferredHeight(float width) final;
    bool MeasuresChildren() const final { return true; }
    void Invalidate() final;

protected:
    using Children = std::vector<Object*>;

    /// A child's rectangle, from the top left of the area inside the padding, with Y pointing down.
    struct Cell {
        Vec2 offset;
        Vec2 size;
    };

    void Describe(Fields& fields) override;

    /// Where spare room goes on an axis: 0 after the content, 1 before it.
    float AlignmentOn(int axis) const;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Layout::MarkDirty(*Self());
    }

    LayoutAlign align = LayoutAlign::TopLeft;

private:
    void Created() final;
    void ChildrenChanged() final { Layout::MarkDirty(*Self()); }
    void Apply() final;

    /// These three leave the padding out.
    virtual float MeasureWidth(const Children& children) const = 0;
    virtual float MeasureHeight(const Children& children, float width) const = 0;
    virtual std::vector<Cell> Arrange(const Children& children, Vec2 room) const = 0;

    Children ManagedChildren() const;
    Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    void Place(Object& child, Cell cell) const;

    Insets padding;
    bool mirror = true;

    std::optional<float> _preferredWidth;
    /// A width, and the height measured for it.
    std::optional<Vec2> _measuredSize;
};

}  // namespace Velquor
