/*
 * Gathers the lights for one camera into the uniform block that the shaders read. `OfScene`
 * filters and ranks the scene's lights, fills the directional and point slots, then lets the sky
 * replace the neutral ambient light. `Studio` fills the same block from constants turned with the
 * camera. The w components carry data too: shadow strength in `sunColor`, the inverse squared
 * range in `pointPositions`, and density in `haze`.
 */
#include "engine/render/pipeline/ViewLighting.h"

namespace Velquor {
namespace {

constexpr Vec4 NEUTRAL_AMBIENT_ABOVE(0.5f, 0.52f, 0.56f, 0);
constexpr Vec4 NEUTRAL_AMBIENT_BELOW(0.38f, 0.34f, 0.31f, 0);

// In the camera's space.
constexpr Vec3 TO_STUDIO_KEY(-0.5f, 0.55f, -0.67f);
constexpr Vec3 TO_STUDIO_BACKLIGHT(0.75f, 0.3f, 0.59f);
constexpr float STUDIO_AMBIENT = 0.7f;
constexpr Vec4 STUDIO_KEY(0.95f, 0.92f, 0.88f, 0);
constexpr Vec4 STUDIO_BACKLIGHT(0.4f, 0.45f, 0.55f, 0);

/// A point light fades as it comes within this many metres of losing its place, so that it does not pop.
constexpr float FADE_DISTANCE = 6;

struct RankedLight {
    const Light* light;
    /// Lower is better.
    float rank;
};

void AddDirectionalLights(std::vector<RankedLight> lights, ViewUniforms& uniforms) {
    std::ranges::sort(lights, {}, &RankedLight::rank);
    if (lights.size() > 0) {
        const Light& sun = *lights[0].light;
        uniforms.toSun = Vec4(-sun.Self()->Forward(), 0);
        // `HasShadows` reads the w component. The fill light gets 0 there, so just the strongest
        // light can cast shadows.
        uniforms.sunColor = Vec4(sun.Radiance(), Clamp01(sun.shadowStrength));
    }
    if (lights.size() > 1) {
        uniforms.toFill = Vec4(-lights[1].light->Self()->Forward(), 0);
        uniforms.fillColor = Vec4(lights[1].light->Radiance(), 0);
    }
}

int AddPointLights(std::vector<RankedLight> lights, ViewUniforms& uniforms) {
    std::ranges::sort(lights, {}, [](const RankedLight& ranked) {
        // False sorts before true, so `PerPixel` lights take the first slots whatever their
        // distance; within each group the nearer light wins.
        return std::pair(ranked.light->mode != Light::Mode::PerPixel, ranked.rank);
    });
    const int count = std::min<int>(lights.size(), ViewUniforms::MAX_POINT_LIGHTS);
    for (int i = 0; i < count; ++i) {
        const auto& [light, rank] = lights[i];
        const bool mayDropOut = count < std::ssize(lights) && light->mode == Light::Mode::Automatic;
        // Measured against the first light left out. If that one is 20 m away, a light at 17 m
        // gets (20 - 17) / 6 = 0.5 of its colour, and one at 14 m or nearer gets all of it. The
        // index is valid because `mayDropOut` requires more lights than slots.
        const float fade = mayDropOut ? Clamp01((lights[count].rank - rank) / FADE_DISTANCE) : 1;
        // `OfScene` admits only ranges above 0, so the division is sound.
        uniforms.pointPositions[i] = Vec4(light->Self()->Position(), 1 / (light->range * light->range));
        uniforms.pointColors[i] = Vec4(light->Radiance() * fade, 0);
    }
    return count;
}

}  // namespace

ViewLighting ViewLighting::OfScene(const Vec3& eye, const Frustum& frustum) {
    std::vector<RankedLight> directional;
    std::vector<RankedLight> points;
    for (const Light* light : Roster<Light>::All()) {
        if (light->intensity <= 0) continue;
        const Vec3 position = light->Self()->Position();
        if (light->kind == Light::Kind::Directional) {
            // Negated because lower ranks come first: the brightest light becomes the sun.
            directional.push_back({light, -glm::length(light->Radiance())});
        } else if (light->range > 0 && frustum.Touches(position, light->range)) {
            points.push_back({light, glm::distance(eye, position)});
        }
    }

    ViewLighting lighting{{.ambientAbove = NEUTRAL_AMBIENT_ABOVE, .ambientBelow = NEUTRAL_AMBIENT_BELOW}};
    AddDirectionalLights(std::move(directional), lighting.uniforms);
    lighting.pointCount = AddPointLights(std::move(points), lighting.uniforms);
    if (const Ref<Sky> sky = Sky::Current()) {
        const SkyLook& look = lighting.sky.emplace(sky->Look());
        lighting.uniforms.ambientAbove = Vec4(look.ambientAbove, 0);
        lighting.uniforms.ambientBelow = Vec4(look.ambientBelow, 0);
        lighting.uniforms.haze = Vec4(look.horizon, look.hazeDensity);
        lighting.shadowDistance = sky->shadowDistance;
    }
    // Must follow both the light setup, which writes w, and the sky, which may change the
    // distance.
    if (lighting.shadowDistance <= 0) lighting.uniforms.sunColor.w = 0;
    return lighting;
}

// Shadow strength and `pointCount` stay 0, so the studio has neither shadows nor point lights.
ViewLighting ViewLighting::Studio(const Quat& cameraRotation) {
    return {{.toSun = Vec4(cameraRotation * TO_STUDIO_KEY, 0),
             .sunColor = STUDIO_KEY,
             .toFill = Vec4(cameraRotation * TO_STUDIO_BACKLIGHT, 0),
             .fillColor = STUDIO_BACKLIGHT,
             .ambientAbove = NEUTRAL_AMBIENT_ABOVE * STUDIO_AMBIENT,
             .ambientBelow = NEUTRAL_AMBIENT_BELOW * STUDIO_AMBIENT}};
}

float ViewLighting::Daylight() const {
    // Green stands in for brightness. The studio gives 0.52 * 0.7 + 0.92 * 0.7 = 1.008, clamped to
    // 1.
    return Clamp01(uniforms.ambientAbove.g + uniforms.sunColor.g * 0.7f);
}

bool ViewLighting::PointLightsReach(const Bounds& bounds) const {
    // Unused slots must be left out: their w of 0 would pass the test below at any distance.
    return std::ranges::any_of(std::span(uniforms.pointPositions).first(pointCount), [&](const Vec4& light) {
        const float distance = bounds.DistanceTo(light);
        // Compares squared distance with squared range and needs no root: for a range of 10, w is
        // 0.01, so 8 m gives 0.64 and counts, while 10 m gives 1 and does not.
        return distance * distance * light.w < 1;
    });
}

}  // namespace Velquor
