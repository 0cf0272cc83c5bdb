/*
 * Mixes a day and a night material into the one set of values that describes the sky at this
 * moment. `Update` carries only the cloud rotation from frame to frame; `Look` computes the rest
 * afresh from the materials, `blend` and the two lights. Without a night material the day one
 * stands in for it, so blending leaves its values as they are.
 */
#include "engine/render/Sky.h"

namespace Velquor {
namespace {

struct ColorProperty {
    const char* name;
    Vec3 SkyLook::* member;
    /// A clear day.
    const char* unset;
};

constexpr ColorProperty COLORS[] = {
    {"_ZenithColor", &SkyLook::zenith, "#4A94E0"},
    {"_HorizonColor", &SkyLook::horizon, "#D3E8F5"},
    {"_GroundColor", &SkyLook::ground, "#B9C6CC"},
    {"_CloudColor", &SkyLook::cloudLit, "#FFFFFF"},
    {"_CloudShadeColor", &SkyLook::cloudShade, "#CBD8EC"},
    {"_AmbientSkyColor", &SkyLook::ambientAbove, "#B4C6E6"},
    {"_AmbientGroundColor", &SkyLook::ambientBelow, "#BDAA96"},
};

constexpr float DEFAULT_CLOUD_COVER = 0.3f;
constexpr float DEFAULT_HAZE_DENSITY = 1 / 220.0f;
constexpr float MOON_SHOWS_FROM_BLEND = 0.4f;

}  // namespace

VQ_REGISTER(Sky);

Ref<Sky> Sky::Current() {
    return Roster<Sky>::All().empty() ? nullptr : Roster<Sky>::All().back();
}

void Sky::Describe(Fields& fields) {
    VQ_FIELDS(fields, dayMaterial, nightMaterial, blend, ambientIntensity, sun, moon, shadowDistance);
}

void Sky::Update() {
    // Summed step by step, so a change of speed alters the pace and does not make the clouds jump.
    // Wraps at 360: 359 plus 2 gives 1.
    _cloudTurn = Repeat(_cloudTurn + Blended("_CloudsRotationSpeed", 0) * Clock::DeltaTime(), 360);
}

Color Sky::Blended(std::string_view property, Color unset) const {
    return Lerp(Day().GetColor(property, unset), Night().GetColor(property, unset), blend);
}

float Sky::Blended(std::string_view property, float unset) const {
    return Lerp(Day().GetFloat(property, unset), Night().GetFloat(property, unset), blend);
}

SkyLook Sky::Look() const {
    SkyLook look;
    for (const auto& [name, member, unset] : COLORS) look.*member = Blended(name, Color::FromHtml(unset)).ToLinear();

    // Day and night alone would meet in grey, so the hours between them lean towards the colour of twilight.
    const Color twilight = Day().GetColor("_TwilightColor", Color::Clear());
    // 0 at full day and full night and highest at blend 0.5; at 0.25 it is about 0.71 of the
    // twilight colour's alpha.
    const float dusk = std::sin(Clamp01(blend) * PI) * twilight.a;
    look.horizon = Lerp(look.horizon, Vec3(twilight.ToLinear()), dusk);
    look.cloudLit = Lerp(look.cloudLit, Vec3(twilight.ToLinear()), dusk);

    look.ambientAbove *= ambientIntensity;
    look.ambientBelow *= ambientIntensity;
    look.cloudCover = Blended("_CloudCover", DEFAULT_CLOUD_COVER);
    look.cloudTurn = _cloudTurn;
    // With a night material stars come in over the second half of the blend: 0.75 gives half of
    // them.
    look.stars = Blended("_Stars", 0) * (nightMaterial ? InverseLerp(0.5f, 1, blend) : 1);
    look.hazeDensity = Blended("_HazeDensity", DEFAULT_HAZE_DENSITY);
    // Squared, so thin cloud hardly dims the sun and moon: cover 0.3 leaves 0.91, cover 0.8 leaves
    // 0.36.
    const float clearness = 1 - look.cloudCover * look.cloudCover;
    if (sun && sun->IsRunning()) {
        // A light's forward is the way it shines, so the disc lies the opposite way.
        look.toSun = -sun->Self()->Forward();
        look.sunGlow = sun->Radiance() * clearness;
    }
    if (moon && moon->IsRunning()) {
        look.toMoon = -moon->Self()->Forward();
        // Blend 0.7 is halfway from 0.4 to 1 and gives 0.5, before clouds dim it.
        look.moon = InverseLerp(MOON_SHOWS_FROM_BLEND, 1, blend) * clearness;
    }
    return look;
}

}  // namespace Velquor
