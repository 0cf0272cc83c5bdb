/*
 * Computes a rotation, an intensity and a colour from the progress along the arc, adjusts the last
 * two for the weather, and applies all three to the light. Initialize may be called repeatedly:
 * Glide animates from the present values to the new ones.
 */
#include "world/environment/CelestialBodyBaseController.h"

#include "engine/render/Light.h"

namespace Velquor {
namespace {

constexpr float ARC_DEGREES = 180;
constexpr float ARC_HEADING = -30;

// The clamp keeps saturation valid for factors above 1: 0.8 times 1.5 gives 1.2, which becomes 1.
Color Saturated(Color color, float factor) {
    Vec3 hsv = color.ToHsv();
    hsv.y = Clamp01(hsv.y * factor);
    return Color::FromHsv(hsv);
}

}  // namespace

VQ_REGISTER(SunController);
VQ_REGISTER(MoonController);

void CelestialBodyBaseController::LightWeatherModifier::Describe(Fields& fields) {
    VQ_FIELDS(fields, weatherConditions, lightIntensityMultiplier, lightColorSaturationMultiplier);
}

void CelestialBodyBaseController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, transform, light);
    VQ_FIELDS(fields, lightIntensityCurve, lightColorGradient, lightWeatherModifiers);
    fields.SetMissingText("CelestialBodyBaseController is missing required references");
}

void CelestialBodyBaseController::Initialize(const VelquorShared::CityWeatherInfoDto& weatherInfo, float progress) {
    // A progress of 0.25 gives a pitch of 45 degrees. Only the rotation clamps progress; the curve
    // and the gradient receive it as it is.
    const Quat rotation = FromEuler({ARC_DEGREES * Clamp01(progress), ARC_HEADING, 0});
    float intensity = lightIntensityCurve.Evaluate(progress);
    Color color = lightColorGradient.Evaluate(progress);

    const auto modifier = std::ranges::find_if(lightWeatherModifiers, [&](const LightWeatherModifier& candidate) {
        return std::ranges::count(candidate.weatherConditions, weatherInfo.Condition) > 0;
    });
    // With no matching modifier, the values from the curve and the gradient are used unchanged.
    if (modifier != lightWeatherModifiers.end()) {
        intensity *= modifier->lightIntensityMultiplier;
        color = Saturated(color, modifier->lightColorSaturationMultiplier);
    }

    if (std::exchange(_initialized, true)) {
        Glide(rotation, intensity, color);
        return;
    }
    transform->SetRotation(rotation);
    light->intensity = intensity;
    light->color = color;
}

void CelestialBodyBaseController::Glide(Quat rotation, float intensity, Color color) {
    const auto setIntensity = [this](float value) { light->intensity = value; };
    const auto setColor = [this](Color value) { light->color = value; };

    // A glide still running would write the same properties, so it is stopped before the three new
    // tweens start side by side.
    _sequence.Kill();
    _sequence =
        NewSequence()
            .Append(Animate(transform, Prop::Rotation, rotation, ANIM_DURATION).SetEase(Ease::InOutCubic))
            .Join(AnimateValue(light->intensity, intensity, ANIM_DURATION, setIntensity).SetEase(Ease::InOutCubic))
            .Join(AnimateValue(light->color, color, ANIM_DURATION, setColor).SetEase(Ease::InOutCubic));
}

}  // namespace Velquor
