#pragma once

#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace Velquor {

/// A sky at one moment. Colours are linear.
struct SkyLook {
    Vec3 zenith;
    Vec3 horizon;
    Vec3 ground;
    Vec3 cloudLit;
    Vec3 cloudShade;
    Vec3 ambientAbove;
    Vec3 ambientBelow;
    float cloudCover = 0;
    /// Degrees.
    float cloudTurn = 0;
    float stars = 0;
    float hazeDensity = 0;
    Vec3 toSun = Axis::UP;
    Vec3 sunGlow;
    Vec3 toMoon = Axis::UP;
    float moon = 0;
};

/// The scene's sky, with the ambient light and the haze that come from it. A scene has one at most; without one the
/// ambient light is neutral and there is no haze. Changes to it or to its materials show in the next frame.
class Sky : public Component {
public:
    static constexpr float DEFAULT_SHADOW_DISTANCE = 32;

    /// The running sky, or none.
    static Ref<Sky> Current();

    MaterialPtr dayMaterial;
    MaterialPtr nightMaterial;
    /// 0 shows the day material, 1 the night material.
    float blend = 0;
    float ambientIntensity = 1;
    /// Directional lights, whose discs are drawn where they shine from.
    Ref<Light> sun;
    Ref<Light> moon;
    /// How far from the camera shadows reach, in metres. Less is sharper; 0 is none.
    float shadowDistance = DEFAULT_SHADOW_DISTANCE;

    SkyLook Look() const;

private:
    void Describe(Fields& fields) override;
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }
    void Update() override;

    Color Blended(std::string_view property, Color unset) const;
    float Blended(std::string_view property, float unset) const;
    const Material& Day() const { return dayMaterial ? *dayMaterial : *Material::Default(); }
    const Material& Night() const { return nightMaterial ? *nightMaterial : Day(); }

    Roster<Sky> _roster;
    float _cloudTurn = 0;
};

}  // namespace Velquor
