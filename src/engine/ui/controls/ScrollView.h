#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {

VQ_ENUM(ScrollMovement, Elastic, Clamped);

/// Moves its content behind a masked viewport, by dragging, flinging and the wheel. The content's position is the only
/// state, so code may move the content itself. A disabled view stands still and stays masked.
///
/// The viewport is the view's own object and the content is its first child, unless others are named. Content that has
/// not been anchored is put at the top and made as wide as the viewport (for a row: at the start, and as high).
class ScrollView : public Component, public DragListener, public WheelListener, public LayoutSource {
public:
    /// After the position changed, at most once a frame, with the normalised position.
    Event<Vec2> OnScrolled;

    Ref<Object> Viewport() const { return viewport ? viewport : Self(); }
    Ref<Object> Content() const;
    void SetContent(Ref<Object> value) { content = value; }

    bool ScrollsOn(int axis) const { return axis == HORIZONTAL ? horizontal : vertical.value_or(!horizontal); }
    void SetHorizontal(bool value);
    void SetVertical(bool value) { vertical = value; }
    ScrollMovement Movement() const { return movement; }
    void SetMovement(ScrollMovement value) { movement = value; }
    void SetInertia(bool value) { inertia = value; }

    /// 0 is the left and the bottom, 1 the right and the top. It leaves that range while the content is overstretched.
    /// Setting it applies pending layout first, and stops movement on that axis.
    Vec2 NormalizedPosition() const;
    float NormalizedX() const { return NormalizedPosition().x; }
    float NormalizedY() const { return NormalizedPosition().y; }
    void SetNormalizedX(float value) { SetNormalized(HORIZONTAL, value); }
    void SetNormalizedY(float value) { SetNormalized(VERTICAL, value); }
    /// How much larger the content is than the viewport; never negative.
    Vec2 Range() const;

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 value) { _velocity = value; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragPoint.has_value(); }

    void DragPrepared(const PointerEvent& event) override { StopMovement(); }
    bool WantsDrag(Vec2 direction) const override;
    void DragBegan(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override;
    void DragEnded(const PointerEvent& event) override { _dragPoint.reset(); }
    /// Notches along an axis on which the view scrolls are its own. A strip also takes upright ones, as a move along
    /// itself, but only while it has room to move that way, so that past its ends they scroll the list around it.
    bool WantsWheel(Vec2 notches) const override;
    void WheelTurned(const PointerEvent& event) override;

    /// In a layout, a view asks for the size of its content.
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool MeasuresChildren() const override { return true; }

protected:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;
    void LateUpdate() override;

private:
    void AnchorContent(Object& object) const;
    /// The content's rectangle in the viewport's units, grown to at least the viewport's size.
    Rect ContentBounds() const;
    /// How far the content must move to cover the viewport.
    Vec2 Correction() const;
    void MoveContent(Vec2 distance);
    /// How far the content moves for these notches.
    Vec2 WheelMovement(Vec2 notches) const;
    void SetNormalized(int axis, float value);
    void Coast(float seconds);

    Ref<Object> viewport;
    Ref<Object> content;
    bool horizontal = false;
    /// By default, the opposite of `horizontal`.
    std::optional<bool> vertical;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;

    Vec2 _velocity;
    /// Where the dragging pointer last was, in the viewport's units, and how far it has moved the content this frame.
    std::optional<Vec2> _dragPoint;
    Vec2 _draggedDistance;
    std::optional<Vec2> _reportedPosition;
};

VQ_TWEEN_PROPERTY(NormalizedX, NormalizedX, SetNormalizedX)
VQ_TWEEN_PROPERTY(NormalizedY, NormalizedY, SetNormalizedY)

}  // namespace Velquor
