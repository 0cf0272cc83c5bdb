/*
 * Draws the line as a single quad that turns about its own length to face each camera.
 */
#include "engine/render/LineRenderer.h"

namespace Velquor {

VQ_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    VQ_FIELDS(fields, from, to, width, useWorldSpace);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    bounds.Include(InWorld(from));
    bounds.Include(InWorld(to));
    return bounds.Grown(width);
}

void LineRenderer::AppendQuads(const Vec3& eye, std::vector<MeshVertex>& vertices) const {
    const Vec3 halfLength = (InWorld(to) - InWorld(from)) / 2.0f;
    const Vec3 center = InWorld(from) + halfLength;
    // At right angles to both the line and the sight, so that the quad shows its full width to the
    // eye.
    const Vec3 across = Normalized(glm::cross(Normalized(halfLength), center - eye));
    AppendQuad(vertices, center, across * (width / 2), halfLength, Vec4(1), 0);
}

}  // namespace Velquor
