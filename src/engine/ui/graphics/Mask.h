#pragma once

#include "engine/ui/UiElement.h"

namespace Velquor {

/// Clips the object's children to its rectangle, for drawing and for hits. A graphic with `outsideMask` shows outside
/// it instead. Masks nest, though only the innermost rounded one keeps its corners, and they do not rotate.
class Mask : public UiElement {
public:
    void SetRadii(std::optional<Vec4> value) { radius = value; }
    /// Tells how far content reaches past each edge. From then on, an edge fades only as deep as what lies beyond it,
    /// so a scrolled list shows that there is more, and a list at rest is drawn whole.
    void SetHiddenContent(const Insets& value) { _hiddenContent = value; }
    /// How deep each edge fades once enough lies beyond it.
    const Insets& Fade() const { return fade; }

    void AffectChildren(UiState& state) const override;

private:
    void Describe(Fields& fields) override;

    Vec4 Radii() const;

    /// By default that of the object's `Image`.
    std::optional<Vec4> radius;
    /// Negative values let the children reach out, as their shadows need.
    Insets padding;
    /// How deep the children fade out towards each edge.
    Insets fade;

    std::optional<Insets> _hiddenContent;
};

}  // namespace Velquor
