#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Sky.h"

namespace Velquor {

/// The uniform block "View" of shaders/scene/common.glsl.
struct ViewUniforms {
    static constexpr int MAX_POINT_LIGHTS = 8;

    Mat4 viewProjection{1};
    Mat4 worldToShadow{1};
    Vec4 eye{0};
    Vec4 toSun{0, 1, 0, 0};
    Vec4 sunColor{0};
    Vec4 toFill{0, 1, 0, 0};
    Vec4 fillColor{0};
    Vec4 ambientAbove{0};
    Vec4 ambientBelow{0};
    Vec4 haze{0};
    Vec4 shadowTexel{0};
    std::array<Vec4, MAX_POINT_LIGHTS> pointPositions{};
    std::array<Vec4, MAX_POINT_LIGHTS> pointColors{};
};

/// The light that falls on what a camera sees: the two strongest directional lights, the point lights that matter most
/// and the sky's.
struct ViewLighting {
    static ViewLighting OfScene(const Vec3& eye, const Frustum& frustum);
    /// A soft key light and a fill that follow the camera, whatever the hour.
    static ViewLighting Studio(const Quat& cameraRotation);

    bool HasShadows() const { return uniforms.sunColor.w > 0; }
    /// How brightly an open street is lit: 0 in the dark, 1 by day.
    float Daylight() const;
    bool PointLightsReach(const Bounds& bounds) const;

    ViewUniforms uniforms;
    /// The slots of `uniforms` after these hold no light: they have no colour.
    int pointCount = 0;
    /// None without a `Sky`.
    std::optional<SkyLook> sky;
    float shadowDistance = Sky::DEFAULT_SHADOW_DISTANCE;
};

}  // namespace Velquor
