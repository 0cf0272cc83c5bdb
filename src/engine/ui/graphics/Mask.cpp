/*
 * Narrows the clip state that the children inherit, with all shapes first brought into canvas
 * space. Bounds intersect with those of outer masks, while rounded corners and fades replace the
 * outer ones only when this mask has its own.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(Mask);

void Mask::AffectChildren(UiState& state) const {
    if (!IsEnabled()) return;
    const Mat4 toCanvas = state.effect * state.worldToCanvas * Self()->WorldMatrix();
    const RoundedRect shape{TransformedBounds(toCanvas, Inset(Self()->LocalRect(), padding)),
                            Radii() * glm::length(Vec2(toCanvas[0]))};

    // Takes the bounds before the next line narrows them, since a graphic outside the mask may
    // still use the whole outer area.
    state.outsideMask = {state.clip.bounds, shape, true};
    state.clip.bounds = state.clip.bounds.Intersection(shape.rect);
    if (shape.radii != Vec4()) state.clip.shape = shape;

    if (fade == Insets{}) return;
    const Insets beyond = _hiddenContent.value_or(fade);
    const float scale = glm::length(Vec2(toCanvas[0]));
    state.clip.fadeBounds = shape.rect;
    // With a fade of 24, 10 hidden beyond the edge and a scale of 2, the edge fades over 20.
    state.clip.fade = {std::min(fade.top, beyond.top) * scale, std::min(fade.right, beyond.right) * scale,
                       std::min(fade.bottom, beyond.bottom) * scale, std::min(fade.left, beyond.left) * scale};
}

void Mask::Describe(Fields& fields) {
    VQ_FIELDS(fields, radius, padding, fade);
}

Vec4 Mask::Radii() const {
    if (radius) return *radius;
    const Ref<Image> image = Find<Image>();
    return image ? image->Radii() : Vec4();
}

}  // namespace Velquor
