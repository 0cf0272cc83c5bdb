#pragma once

#include "engine/render/QuadRenderer.h"

namespace Velquor {

/// Draws a line with soft edges between two points.
class LineRenderer : public QuadRenderer {
public:
    Vec3 from{0};
    Vec3 to{0, 0, 1};
    float width = 0.01f;
    /// Otherwise the points are in the object's space.
    bool useWorldSpace = true;

    Bounds WorldBounds() const override;
    void AppendQuads(const Vec3& eye, std::vector<MeshVertex>& vertices) const override;

private:
    void Describe(Fields& fields) override;

    Vec3 InWorld(Vec3 point) const { return useWorldSpace ? point : Self()->ToWorldPoint(point); }
};

}  // namespace Velquor
