#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/gl/Gl.h"

namespace Velquor {

/// The part of the world that the sun's shadow covers: a box along the sun's rays around the near part of a view.
struct ShadowVolume {
    /// Moves in whole texels as the view moves, so that the edges of shadows do not crawl.
    static ShadowVolume Around(const Vec3& center, float radius, const Vec3& toSun, int mapSide);

    /// From the world into the map, 0..1 on all axes.
    Mat4 WorldToMap() const;

    Mat4 viewProjection;
    float texelSize;
};

/// The depth of the world as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    int Side() const { return _side; }
    GLuint DepthTexture() const { return _depth.Name(); }
    /// Directs drawing here.
    void Bind() const;
    /// Copies the depth into another map of the same side, which is left bound.
    void CopyTo(const ShadowMap& destination) const;

private:
    int _side;
    GlObject _depth{GlKind::Texture};
    GlObject _framebuffer{GlKind::Framebuffer};
};

}  // namespace Velquor
