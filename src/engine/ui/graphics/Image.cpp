/*
 * Turns an image's settings into up to three boxes, added back to front: shadow, body and outline.
 * `Draw` builds the body, lets the sprite step and then the fill step reshape it, and derives the
 * other two from the result, so they match a contained picture or a short bar.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/draw/UiDrawList.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {

VQ_REGISTER(Image);

namespace {

constexpr float SHADOW_DROP = 1.f / 3;
constexpr float FULL_TURN = 360;

Rect CenteredIn(const Rect& outer, Vec2 size) {
    return {outer.Center() - size / 2.f, size};
}

/// The largest size with the proportions of `shape` that fits into `room`.
Vec2 Fitted(Vec2 shape, Vec2 room) {
    // Neither side of `shape` may be 0. A shape of 200 by 100 in a room of 100 by 100 scales by
    // min(0.5, 1) and becomes 100 by 50.
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

Rect FilledPart(Rect rect, ImageFillFrom from, float fill) {
    if (from == ImageFillFrom::Start) from = Layout::IsRightToLeft() ? ImageFillFrom::Right : ImageFillFrom::Left;
    const int axis = from == ImageFillFrom::Left || from == ImageFillFrom::Right ? HORIZONTAL : VERTICAL;
    if (from == ImageFillFrom::Right || from == ImageFillFrom::Top) rect.min[axis] += rect.size[axis] * (1 - fill);
    rect.size[axis] *= fill;
    return rect;
}

// The radii shrink with the edge, which keeps the corners concentric. Under an opaque line of
// width 4 the body gives up 2 on each side and ends beneath the middle of the line.
UiBox Shrunk(UiBox box, float distance) {
    box.radii = glm::max(RoundedRect{box.rect, box.radii}.FittedRadii() - distance, 0.f);
    box.rect = Inset(box.rect, distance);
    return box;
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    Self()->SetAnchors(Self()->AnchorMin(), Self()->AnchorMin());
    Self()->SetSize(sprite.Size());
}

bool Image::IsOpaque() const {
    const bool fillsRect = radius == Vec4() && fill >= 1 && softness <= 0 && outline <= 0;
    return fillsRect && !sprite && UiPaint{color, gradient}.IsOpaque();
}

void Image::Draw(UiDrawList& list) {
    UiBox body{.rect = Self()->LocalRect(), .radii = radius, .paint = {color, gradient, gradientAngle}};
    if (fill <= 0 || body.rect.size.x <= 0 || body.rect.size.y <= 0) return;
    body.softness = softness;
    if (sprite) ApplySprite(body);
    if (fill < 1) ApplyFill(body);
    if (shadow > 0) DrawShadow(list, body);
    if (outline <= 0) return list.AddBox(body);

    UiBox line = body;
    line.stroke = outline;
    if (outlineColor) {
        // The line fades with the image, so 0.8 at half alpha gives 0.4. At alpha 0 it keeps its
        // own alpha, which allows a frame around an invisible body.
        line.paint = {outlineColor->WithAlpha(outlineColor->a * (color.a > 0 ? color.a : 1))};
        line.texture = nullptr;
        // Under an opaque line the body stops short of the edge, where its colour would show as a fringe.
        list.AddBox(line.paint.IsOpaque() ? Shrunk(body, outline / 2) : body);
    }
    list.AddBox(line);
}

void Image::ApplySprite(UiBox& box) const {
    box.texture = sprite.GetTexture().Get();
    box.source = sprite.Area();
    if (box.source.size.x <= 0 || box.source.size.y <= 0) return;
    // Contain shrinks the box, Cover crops the picture. With a 200 by 100 sprite in a square of
    // 100, Contain draws 100 by 50 and Cover shows the middle 100 by 100 pixels.
    if (fit == ImageFit::Contain) box.rect = CenteredIn(box.rect, Fitted(box.source.size, box.rect.size));
    if (fit == ImageFit::Cover) box.source = CenteredIn(box.source, Fitted(box.rect.size, box.source.size));
}

void Image::ApplyFill(UiBox& box) const {
    if (fillFrom == ImageFillFrom::Radial) {
        box.arc = UiArc{.sweep = fill * FULL_TURN};
    } else if (sprite) {
        // A window cuts the picture off where shortening the box would squeeze it.
        box.window = FilledPart(box.rect, fillFrom, fill);
    } else {
        // A bar keeps its round end, and while it is very short it is a dot inside the round end of its track.
        const Vec4 radii = RoundedRect{box.rect, box.radii}.FittedRadii();
        const Rect whole = std::exchange(box.rect, FilledPart(box.rect, fillFrom, fill));
        const int along = box.rect.size.x < whole.size.x ? HORIZONTAL : VERTICAL;
        Vec2 size = box.rect.size;
        // A track of 200 by 20 with radius 10, filled to 0.05, is 10 long, so its height drops by
        // 20 - 10 and leaves a dot of 10 by 10. From a length of 20 on, nothing is taken off.
        size[1 - along] -= std::max(0.f, 2 * radii.x - size[along]);
        box.rect = CenteredIn(box.rect, size);
    }
}

void Image::DrawShadow(UiDrawList& list, const UiBox& body) const {
    const float drop = shadow * SHADOW_DROP;
    UiBox box{.rect = {body.rect.min - Vec2(0, drop), body.rect.size},
              .radii = glm::max(body.radii, shadow / 2),
              .paint = {shadowColor.WithAlpha(shadowColor.a * color.a)},
              .softness = 2 * shadow};
    // A translucent body, a sprite or a hollow outline would let the shadow's middle show through,
    // so those cases keep all of it.
    if (body.paint.IsOpaque() && list.IsOpaque() && !sprite && (outline <= 0 || outlineColor)) box.coveredDepth = drop;
    list.AddBox(box);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, sprite, fit, radius, gradient, gradientAngle, outline, outlineColor, shadow, shadowColor,
              softness, fill, fillFrom);
}

}  // namespace Velquor
