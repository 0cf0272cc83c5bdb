#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velquor {

struct UiBox;

VQ_ENUM(ImageFit, Stretch, Contain, Cover);
/// Where a partly filled image begins. `Start` is the left, or the right under right-to-left; `Radial` runs clockwise
/// from the top.
VQ_ENUM(ImageFillFrom, Left, Right, Bottom, Top, Start, Radial);

/// A box or a picture, with rounded corners, a gradient, an outline and a shadow as wanted.
class Image : public Graphic {
public:
    Image() { raycast = true; }

    const Sprite& GetSprite() const { return sprite; }
    /// Without a sprite the image is a box of its colour; with one the colour tints it.
    void SetSprite(Sprite value) { sprite = value; }
    void SetFit(ImageFit value) { fit = value; }
    /// Makes the rectangle as large as the sprite, one unit for a pixel.
    void SetNativeSize();

    /// Top left, top right, bottom right, bottom left.
    Vec4 Radii() const { return radius; }
    void SetRadii(Vec4 value) { radius = value; }
    /// The colour at the far end of a gradient, or none.
    void SetGradient(std::optional<Color> value) { gradient = value; }

    float OutlineWidth() const { return outline; }
    void SetOutlineWidth(float value) { outline = value; }
    /// The outline has the image's own colour unless it is given one.
    void SetOutlineColor(std::optional<Color> value) { outlineColor = value; }

    float Fill() const { return fill; }
    void SetFill(float value) { fill = value > 0 ? std::min(value, 1.f) : 0; }
    ImageFillFrom FillFrom() const { return fillFrom; }
    void SetFillFrom(ImageFillFrom value) { fillFrom = value; }

    bool IsOpaque() const override;
    void Draw(UiDrawList& list) override;

protected:
    void Describe(Fields& fields) override;

private:
    void ApplySprite(UiBox& box) const;
    void ApplyFill(UiBox& box) const;
    void DrawShadow(UiDrawList& list, const UiBox& body) const;

    Sprite sprite;
    ImageFit fit = ImageFit::Stretch;
    Vec4 radius;
    std::optional<Color> gradient;
    float gradientAngle = 180;
    /// A line inside the edge. Without an `outlineColor` it is all that is drawn.
    float outline = 0;
    std::optional<Color> outlineColor;
    /// How far the shadow spreads; it drops by a third of that.
    float shadow = 0;
    Color shadowColor{0.055f, 0.086f, 0.188f, 0.12f};
    /// Fades the image's own edge over this width, for glows.
    float softness = 0;
    float fill = 1;
    ImageFillFrom fillFrom = ImageFillFrom::Left;
};

VQ_TWEEN_PROPERTY(Fill, Fill, SetFill)

}  // namespace Velquor
