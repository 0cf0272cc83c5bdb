#pragma once

// Collects what graphics draw, in their own local units, and sorts it into few batches. Something joins an earlier
// batch of its kind unless that would change the picture, and each batch gets the cheapest shader that will do.

#include <span>

#include "engine/render/Bitmap.h"
#include "engine/ui/UiElement.h"

namespace Velquor {

class Texture;

/// A linear change of colour across a rectangle.
struct UiPaint {
    Color color = Color::White();
    std::optional<Color> endColor;
    /// Degrees clockwise from up: 180 runs from top to bottom.
    float angle = 180;

    Color At(Vec2 point, const Rect& across) const;
    bool IsOpaque() const { return color.a >= 1 && (!endColor || endColor->a >= 1); }
};

/// A slice of a turn, in degrees clockwise from up.
struct UiArc {
    float start = 0;
    float sweep = 360;
};

/// A rounded rectangle with smooth edges.
struct UiBox {
    Rect rect;
    /// Top left, top right, bottom right, bottom left.
    Vec4 radii;
    UiPaint paint;
    /// Above 0, only a line of this width along the inside of the edge.
    float stroke = 0;
    /// The width over which the edge fades.
    float softness = 0;
    /// Turns the box about its centre, counter-clockwise in degrees.
    float rotation = 0;
    /// Only this part of the box is drawn.
    std::optional<Rect> window;
    std::optional<UiArc> arc;
    /// Something opaque will cover what lies deeper than this inside the edge, so that need not be drawn.
    std::optional<float> coveredDepth;
    const Texture* texture = nullptr;
    /// The pixels that fill `rect`, from the texture's bottom left.
    Rect source;
};

/// A piece of a texture, such as a glyph.
struct UiQuad {
    /// Bottom left, top left, top right, bottom right; see `CornersOf`.
    std::array<Vec2, 4> corners;
    /// In pixels from the top left, so it stays right when an atlas grows.
    PixelArea source;
    Color color = Color::White();
};

class UiDrawList {
public:
    enum Feature : uint8_t { TEXTURE = 1, SHAPE = 2, WEDGE = 4, CLIP = 8 };

    struct Vertex {
        Vec2 position;
        /// Premultiplied.
        Pixel color;
        Vec2 texel;
        Vec2 local;
        /// Half width, half height, stroke and softness.
        Vec4 shape;
        Vec4 radii;
        Vec3 wedge;
    };

    struct Material {
        uint8_t features = 0;
        const Texture* texture = nullptr;
        UiClip clip;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        std::vector<uint32_t> indices;
        Rect bounds;
        std::vector<Rect> areas;
    };

    /// `screen` is given when canvas space is the screen's pixels.
    explicit UiDrawList(std::optional<Rect> screen) : _screen(screen) {}

    void AddBox(const UiBox& box);
    /// The texture must last until the list has been drawn.
    void AddQuads(const Texture& texture, std::span<const UiQuad> quads);
    /// Three indices into `points` for each triangle. The paint runs across `across`.
    void AddTriangles(std::span<const Vec2> points, std::span<const uint32_t> indices, const UiPaint& paint,
                      const Rect& across);

    /// Canvas units for one local unit, with every scale above the graphic. On an overlay those are screen pixels.
    float Scale() const { return glm::length(Vec2(_toCanvas[0])); }
    /// Canvas units for one local unit along the local X and along the local Y, which differ under a squeezing scale.
    Vec2 AxisScale() const { return {glm::length(Vec2(_toCanvas[0])), glm::length(Vec2(_toCanvas[1]))}; }
    /// On the screen, and not turned.
    bool IsPixelAligned() const;
    /// The nearest point that falls on a corner of a screen pixel. In the world, or when turned, the point itself.
    Vec2 SnapToPixel(Vec2 local) const;
    /// False when masks or the edge of the screen hide all of a local rectangle.
    bool IsVisible(const Rect& local) const;
    /// True when nothing above the graphic makes it translucent.
    bool IsOpaque() const { return _state.tint.a >= 1; }

    /// Starts a graphic.
    void SetState(const UiState& state, const Mat4& localToWorld);
    /// For a graphic that draws in another space than its own.
    void SetTransform(const Mat4& localToWorld);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    bool IsVisibleInCanvas(const Rect& area) const;
    Vertex MakeVertex(Vec2 local, Color color) const;
    void AddBoxCorners(const UiBox& box, const Rect& part);
    void AddBoxPart(const UiBox& box, const Rect& part, uint8_t features);
    void AddBoxFrame(const UiBox& box, const Rect& outer, const Rect& inner);
    void AddQuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    void Commit(uint8_t features, const Texture* texture);
    Batch& BatchFor(const Material& material, const Rect& area);

    std::optional<Rect> _screen;
    UiState _state;
    Mat4 _toCanvas{1};
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    /// What has been added since the last `Commit`.
    uint32_t _firstOpenVertex = 0;
    std::vector<uint32_t> _openIndices;
};

}  // namespace Velquor
