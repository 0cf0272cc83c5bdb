#pragma once

#include "engine/ui/UiElement.h"

namespace Velquor {

class UiDrawList;

/// Something that draws on a canvas while it is running. A subclass's `Describe` calls this one's.
class Graphic : public UiElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Whether its rectangle stops pointers, however transparent it is.
    bool IsRaycastTarget() const { return raycast; }
    void SetRaycastTarget(bool value) { raycast = value; }
    /// Negative values enlarge the area.
    Insets RaycastPadding() const { return raycastPadding; }
    void SetRaycastPadding(Insets value) { raycastPadding = value; }

    /// Shown outside the nearest mask instead of inside it, which cuts a hole.
    bool IsOutsideMask() const { return outsideMask; }

    /// True when it hides all that lies behind its rectangle.
    virtual bool IsOpaque() const { return false; }

    /// Called for each picture, after layout. It must not change the scene.
    virtual void Draw(UiDrawList& list) = 0;

protected:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, color, raycast, raycastPadding, outsideMask); }

    Color color = Color::White();
    bool raycast = false;
    Insets raycastPadding;
    bool outsideMask = false;
};

VQ_TWEEN_PROPERTY(Tint, GetColor, SetColor)

}  // namespace Velquor
