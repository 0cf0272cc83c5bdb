/*
 * Turns boxes, textured quads and triangles into vertices and indices, grouped into batches by
 * material. `SetState` and `SetTransform` set the matrix, tint and clip for the shapes added after
 * them. A shape's vertices are appended and its indices collected in an open list, until `Commit`
 * drops the shape if it is out of view, or else decides on clipping and passes the indices to a
 * batch. `BatchFor` may pick an earlier batch, but keeps the order of shapes that overlap.
 */
#include "engine/ui/draw/UiDrawList.h"

#include "engine/render/Texture.h"

namespace Velquor {
namespace {

constexpr float MIN_SCALE = 1e-4f;
constexpr float FULL_TURN = 360;
/// A box whose inside is larger than this many square canvas units has its edge and its inside drawn apart, because
/// the inside then needs no shape.
constexpr float MIN_SPLIT_AREA = 100 * 100;
/// How far a rounded corner reaches inside the rectangle along its diagonal, for a radius of 1.
constexpr float CORNER_DEPTH = 1 - std::numbers::sqrt2_v<float> / 2;

Vec2 DirectionOf(float degreesClockwiseFromUp) {
    // 0 degrees gives (0, 1), and 90 degrees gives (1, 0).
    const float radians = degreesClockwiseFromUp * DEGREES_TO_RADIANS;
    return {std::sin(radians), std::cos(radians)};
}

Pixel Premultiplied(Color color) {
    const Vec4 straight = glm::clamp(color.ToVec4(), 0.f, 1.f);
    // The added half rounds, since the conversion to bytes cuts off the fraction: white at an
    // alpha of 0.5 becomes 128 in all four channels.
    const glm::u8vec4 bytes = Vec4(Vec3(straight) * straight.a, straight.a) * 255.f + 0.5f;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Vec3 WedgeAt(Vec2 point, const UiArc& arc) {
    constexpr float QUARTER_TURN = FULL_TURN / 4;
    // Signed distances from the arc's two boundary lines: a start of 0 and a sweep of 90 give x
    // and y, both positive in the upper right quarter. Up to half a turn a point is inside where
    // both are positive, beyond that where either is; the third number tells the two cases apart.
    return {glm::dot(point, DirectionOf(arc.start + QUARTER_TURN)),
            glm::dot(point, DirectionOf(arc.start + arc.sweep - QUARTER_TURN)), arc.sweep > FULL_TURN / 2};
}

bool HasArea(const Rect& rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}

bool HasPlainEdges(const UiBox& box) {
    return box.radii == Vec4() && box.stroke == 0 && box.softness == 0 && box.rotation == 0 && !box.arc;
}

}  // namespace

Color UiPaint::At(Vec2 point, const Rect& across) const {
    if (!endColor) return color;
    const Vec2 direction = DirectionOf(angle);
    // The extent of the rectangle along the gradient, so its outermost corners get exactly the two
    // end colours. At 90 degrees on a width of 100, the left edge gives 0.5 - 50 / 100 = 0.
    const float length = glm::dot(glm::abs(direction), across.size);
    return length > 0 ? Lerp(color, *endColor, 0.5f + glm::dot(point - across.Center(), direction) / length) : color;
}

void UiDrawList::SetState(const UiState& state, const Mat4& localToWorld) {
    _state = state;
    SetTransform(localToWorld);
}

void UiDrawList::SetTransform(const Mat4& localToWorld) {
    // Applied from right to left, so the effect works on canvas coordinates. It reads `_state`,
    // which is why `SetState` stores that first.
    _toCanvas = _state.effect * _state.worldToCanvas * localToWorld;
}

bool UiDrawList::IsPixelAligned() const {
    return _screen && std::abs(_toCanvas[0].y) < MIN_SCALE && std::abs(_toCanvas[1].x) < MIN_SCALE &&
           std::abs(_toCanvas[0].x) > MIN_SCALE && std::abs(_toCanvas[1].y) > MIN_SCALE;
}

Vec2 UiDrawList::SnapToPixel(Vec2 local) const {
    if (!IsPixelAligned()) return local;
    const Vec2 pixel = _toCanvas * Vec4(local, 0, 1);
    // Rounds in canvas units and carries the shift back into local ones: at a scale of 2 and
    // without an offset, 3.2 lies at 6.4, moves by -0.4 / 2 and becomes 3. `IsPixelAligned` has
    // ruled out a scale near 0.
    return local + (glm::round(pixel) - pixel) / Vec2(_toCanvas[0].x, _toCanvas[1].y);
}

bool UiDrawList::IsVisible(const Rect& local) const {
    return IsVisibleInCanvas(TransformedBounds(_toCanvas, local));
}

bool UiDrawList::IsVisibleInCanvas(const Rect& area) const {
    return _state.clip.bounds.Overlaps(area) && (!_screen || _screen->Overlaps(area));
}

void UiDrawList::AddBox(const UiBox& box) {
    const bool isClear = box.paint.color.a <= 0 && (!box.paint.endColor || box.paint.endColor->a <= 0);
    const Vec2 scale = AxisScale();
    // The scale test also protects the division below.
    if (isClear || !HasArea(box.rect) || std::min(scale.x, scale.y) < MIN_SCALE) return;

    // A canvas unit in local units along each side: a box squeezed along one side keeps its edge a pixel wide across
    // the other.
    const Vec2 pixel = 1.f / scale;
    if (HasPlainEdges(box) && IsPixelAligned()) {
        // Whole pixels keep thin lines crisp, and at least one keeps them from vanishing.
        const Rect part = box.window.value_or(box.rect);
        const Vec2 min = SnapToPixel(part.min);
        // Both corners are snapped, not the size, so boxes that share an edge still meet after
        // rounding.
        if (HasArea(part)) AddBoxPart(box, {min, glm::max(SnapToPixel(part.Max()) - min, pixel)}, 0);
        return;
    }

    // The geometry reaches this far beyond the rectangle to leave room for the soft outer half of
    // the edge.
    const Vec2 fade = box.softness / 2 + pixel;
    const Rect outer = Inset(box.rect, -fade);
    // Only the geometry is cut to the window; shape, gradient and texture still relate to the
    // whole box.
    if (box.window) return AddBoxPart(box, *box.window, SHAPE);

    const Vec4 radii = RoundedRect{box.rect, box.radii}.FittedRadii();
    const float cornerDepth = std::max({radii.x, radii.y, radii.z, radii.w}) * CORNER_DEPTH;
    // The depth the frame has to cover: either the given one, or the stroke together with the soft
    // edge.
    const Vec2 edge = box.coveredDepth ? Vec2(*box.coveredDepth) : box.stroke + fade;
    const Rect inner = Inset(box.rect, cornerDepth + edge + pixel);
    // The limit is converted to local units: at a scale of 2 it is 10000 * 0.5 * 0.5 = 2500.
    const bool isWorthSplitting = HasArea(inner) && inner.size.x * inner.size.y > MIN_SPLIT_AREA * pixel.x * pixel.y;
    if (!isWorthSplitting || box.arc) return AddBoxPart(box, outer, SHAPE);

    // A stroked box or one with a covered depth gets the frame alone, and its middle is not drawn
    // at all.
    if (box.stroke == 0 && !box.coveredDepth) AddBoxPart(box, inner, 0);
    AddBoxFrame(box, outer, inner);
}

void UiDrawList::AddBoxCorners(const UiBox& box, const Rect& part) {
    const Vec2 center = box.rect.Center();
    const Vec2 up = box.rotation == 0 ? Vec2(0, 1) : DirectionOf(-box.rotation);
    // The columns are the box's right and up directions. Only the position is turned; `local` and
    // the paint use the unturned corner, so shape and gradient turn along with the box.
    const glm::mat2 turn(Vec2(up.y, -up.x), up);
    for (const Vec2& corner : CornersOf(part)) {
        const Vec2 local = corner - center;
        Vertex vertex = MakeVertex(center + turn * local, box.paint.At(corner, box.rect));
        vertex.local = local;
        vertex.shape = {box.rect.size / 2.f, box.stroke, box.softness};
        vertex.radii = RoundedRect{box.rect, box.radii}.FittedRadii();
        if (box.arc) vertex.wedge = WedgeAt(local, *box.arc);
        if (box.texture) {
            const Vec2 texel = box.source.min + (corner - box.rect.min) / box.rect.size * box.source.size;
            // `source` is measured upwards from the bottom of the texture, while the stored texel
            // counts from the top.
            vertex.texel = {texel.x, box.texture->Size().y - texel.y};
        }
        _vertices.push_back(vertex);
    }
}

void UiDrawList::AddBoxPart(const UiBox& box, const Rect& part, uint8_t features) {
    AddBoxCorners(box, part);
    AddQuadIndices(0, 1, 2, 3);
    // A full turn cuts nothing away, so it goes without the wedge.
    Commit(features | (box.arc && box.arc->sweep < FULL_TURN ? WEDGE : 0), box.texture);
}

void UiDrawList::AddBoxFrame(const UiBox& box, const Rect& outer, const Rect& inner) {
    AddBoxCorners(box, outer);
    AddBoxCorners(box, inner);
    for (uint32_t corner = 0; corner < 4; ++corner) {
        const uint32_t next = (corner + 1) % 4;
        // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones in the same order, so
        // the first of the four sides is 0, 1, 5, 4.
        AddQuadIndices(corner, next, next + 4, corner + 4);
    }
    Commit(SHAPE, box.texture);
}

void UiDrawList::AddQuads(const Texture& texture, std::span<const UiQuad> quads) {
    for (uint32_t first = 0; const UiQuad& quad : quads) {
        const PixelArea& source = quad.source;
        // Texel rows run downwards, so the rectangle starts at the lower edge with a negative
        // height; its corners then match the order of the quad's.
        const auto texels = CornersOf({{source.x, source.y + source.height}, {source.width, -source.height}});
        for (size_t corner = 0; corner < texels.size(); ++corner) {
            _vertices.push_back(MakeVertex(quad.corners[corner], quad.color));
            _vertices.back().texel = texels[corner];
        }
        AddQuadIndices(first, first + 1, first + 2, first + 3);
        first += 4;
    }
    Commit(0, &texture);
}

void UiDrawList::AddTriangles(std::span<const Vec2> points, std::span<const uint32_t> indices, const UiPaint& paint,
                              const Rect& across) {
    for (const Vec2& point : points) _vertices.push_back(MakeVertex(point, paint.At(point, across)));
    // The caller's indices count from 0, and are moved to where this shape's vertices begin.
    for (const uint32_t index : indices) _openIndices.push_back(_firstOpenVertex + index);
    Commit(0, nullptr);
}

UiDrawList::Vertex UiDrawList::MakeVertex(Vec2 local, Color color) const {
    return {.position = _toCanvas * Vec4(local, 0, 1), .color = Premultiplied(color * _state.tint)};
}

void UiDrawList::AddQuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    for (const uint32_t index : {a, b, c, a, c, d}) _openIndices.push_back(_firstOpenVertex + index);
}

void UiDrawList::Commit(uint8_t features, const Texture* texture) {
    Vec2 min(UiClip::UNBOUNDED);
    Vec2 max = -min;
    for (const Vertex& vertex : std::span(_vertices).subspan(_firstOpenVertex)) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }

    const Rect area{min, max - min};
    if (HasArea(area) && IsVisibleInCanvas(area)) {
        Material material{static_cast<uint8_t>(features | (texture ? TEXTURE : 0)), texture};
        // A shape that the clip would not touch goes without it, and can so share a batch with
        // shapes under other clips.
        if (!_state.clip.Spares(area)) {
            material.features |= CLIP;
            material.clip = _state.clip;
        }
        Batch& batch = BatchFor(material, area);
        batch.indices.insert(batch.indices.end(), _openIndices.begin(), _openIndices.end());
        batch.bounds = batch.bounds.Union(area);
        batch.areas.push_back(area);
    } else {
        // No batch refers to these vertices yet, so they can simply be cut off again.
        _vertices.resize(_firstOpenVertex);
    }
    _firstOpenVertex = static_cast<uint32_t>(_vertices.size());
    _openIndices.clear();
}

UiDrawList::Batch& UiDrawList::BatchFor(const Material& material, const Rect& area) {
    const auto overlapsArea = [&](const Rect& other) { return other.Overlaps(area); };
    Batch* earliest = nullptr;
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        // Going back from the newest batch, each match replaces the one found before, so the
        // earliest reachable batch wins. The match is tested before the overlap, because a shape
        // may join the very batch it overlaps and still come after its contents.
        if (batch->material == material) earliest = &*batch;
        // Going past an overlapping batch would put the shape beneath something it has to cover.
        // The batch's bounds are a quick first test before its single areas.
        if (overlapsArea(batch->bounds) && std::any_of(batch->areas.rbegin(), batch->areas.rend(), overlapsArea)) break;
    }
    return earliest ? *earliest : _batches.emplace_back(Batch{.material = material, .bounds = area});
}

}  // namespace Velquor
