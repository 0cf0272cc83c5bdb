/*
 * Cuts outlines into triangles once, in `Refresh`, and hands the stored result to the draw list
 * for each picture. The paths are cut one by one but share a single point array, so the triangle
 * indices count from the start of that array and not from the start of a path.
 */
#include "engine/ui/graphics/Polygon.h"

#include <numeric>

#include "engine/ui/draw/UiDrawList.h"

namespace Velquor {

VQ_REGISTER(Polygon);

namespace {

/// Twice the area of a triangle that counts as a line.
constexpr float FLAT = 1e-3f;

/// Twice the triangle's area; positive when it runs counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an outline into triangles, one ear at a time.
class EarClipper {
public:
    // The ring takes every point from `first` to the end, so the path must be the last one
    // appended.
    EarClipper(const std::vector<Vec2>& points, uint32_t first) : _points(points), _ring(points.size() - first) {
        std::iota(_ring.begin(), _ring.end(), first);
        float area = 0;
        for (size_t index = 0; index < _ring.size(); ++index) area += Turn({}, At(index), At(index + 1));
        // `IsEar` accepts only counter-clockwise corners, so a clockwise outline is turned round
        // here.
        if (area < 0) std::ranges::reverse(_ring);
    }

    // Each pass removes one corner, so the loop ends. If no corner is flat or an ear, the rest of
    // the outline stays unfilled.
    void ClipInto(std::vector<uint32_t>& triangles) {
        while (_ring.size() >= 3) {
            // Flat corners go first: they are where an outline doubles back on itself.
            if (const auto flat = FindCorner(&EarClipper::IsFlat)) {
                RemoveMiddle(*flat);
            } else if (const auto ear = FindCorner(&EarClipper::IsEar)) {
                for (size_t step = 0; step < 3; ++step) triangles.push_back(_ring[(*ear + step) % _ring.size()]);
                RemoveMiddle(*ear);
            } else {
                return;
            }
        }
    }

private:
    Vec2 At(size_t index) const { return _points[_ring[index % _ring.size()]]; }
    // Corners are named by the first of their three points, so the one to drop is the next,
    // wrapping at the end: in a ring of 5, corner 4 drops entry 0.
    void RemoveMiddle(size_t first) { _ring.erase(_ring.begin() + (first + 1) % _ring.size()); }
    bool IsFlat(size_t first) const { return std::abs(Turn(At(first), At(first + 1), At(first + 2))) < FLAT; }

    bool IsEar(size_t first) const {
        const Vec2 a = At(first);
        const Vec2 b = At(first + 1);
        const Vec2 c = At(first + 2);
        return Turn(a, b, c) > 0 &&
               std::ranges::none_of(_ring,
                                    [&](uint32_t index) {
                                        const Vec2 point = _points[index];
                                        // The limits differ on purpose in sign: a point on the
                                        // closing side from c to a blocks the ear, because that
                                        // side becomes a new edge. The corners a, b and c
                                        // themselves, and other points at the same place, fail one
                                        // of the first two tests and do not block it.
                                        return Turn(a, b, point) > FLAT && Turn(b, c, point) > FLAT &&
                                               Turn(c, a, point) > -FLAT;
                                    }) &&
               !TouchesSide(a, b) && !TouchesSide(b, c);
    }

    /// Whether a corner rests on the middle of this side, so that the shape is pinched there.
    bool TouchesSide(Vec2 from, Vec2 to) const {
        return std::ranges::any_of(_ring, [&](uint32_t index) {
            const Vec2 point = _points[index];
            // The dot product is negative only between the ends. On a side from (0, 0) to (4, 0),
            // the point (1, 0) gives -3, while either end gives 0.
            return std::abs(Turn(from, to, point)) < FLAT && glm::dot(point - from, point - to) < 0;
        });
    }

    std::optional<size_t> FindCorner(bool (EarClipper::*matches)(size_t) const) const {
        for (size_t first = 0; first < _ring.size(); ++first) {
            if ((this->*matches)(first)) return first;
        }
        return std::nullopt;
    }

    const std::vector<Vec2>& _points;
    std::vector<uint32_t> _ring;
};

}  // namespace

void Polygon::Refresh() {
    _points.clear();
    _triangles.clear();
    for (const Path& path : paths) {
        const auto first = static_cast<uint32_t>(_points.size());
        _points.insert(_points.end(), path.begin(), path.end());
        // The clipper refers to `_points` only during this statement, so the array may grow for
        // the next path.
        EarClipper(_points, first).ClipInto(_triangles);
    }
    // Starts at a real point, so that the origin does not stretch the bounds and with them the
    // gradient.
    _bounds = {_points.empty() ? Vec2() : _points.front(), {}};
    for (const Vec2& point : _points) _bounds = _bounds.Union({point, {}});
}

void Polygon::Draw(UiDrawList& list) {
    list.AddTriangles(_points, _triangles, {color, gradient, gradientAngle}, _bounds);
}

void Polygon::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, paths, gradient, gradientAngle);
}

}  // namespace Velquor
