#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/mesh/Mesh.h"

namespace Velquor {

/// Draws blended quads that are turned to each camera. Without a texture a quad is a soft round spot.
class QuadRenderer : public Renderer {
public:
    /// Adds two triangles for each quad, in world space.
    virtual void AppendQuads(const Vec3& eye, std::vector<MeshVertex>& vertices) const = 0;

protected:
    /// `uvHeight` is the share of the picture that lies along `halfUp`; at 0 its middle row is drawn out.
    static void AppendQuad(std::vector<MeshVertex>& vertices, Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color,
                           float uvHeight = 1) {
        static constexpr Vec2 CORNERS[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (const Vec2& corner : CORNERS) {
            vertices.push_back({.position = center + halfRight * corner.x + halfUp * corner.y,
                                .uv = 0.5f + 0.5f * corner * Vec2(1, -uvHeight),
                                .color = color});
        }
    }

private:
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }

    Roster<QuadRenderer> _roster;
};

}  // namespace Velquor
