#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velquor {

class ScrollView;

/// Draws a thumb along the longer side of its rectangle, which can be dragged. It is gone while everything fits.
class Scrollbar : public Graphic, public DragListener {
public:
    Scrollbar() { color = {0.36f, 0.39f, 0.47f, 0.35f}; }

    void Draw(UiDrawList& list) override;
    bool WantsDrag(Vec2 direction) const override { return Thumb().has_value(); }
    void Dragged(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;

    int Axis() const;
    std::optional<Rect> Thumb() const;

    /// By default the nearest one above.
    Ref<ScrollView> view;
};

}  // namespace Velquor
