/*
 * Sets a light's intensity from each announced snapshot. `IntensityAt` works out the target, and
 * `OnEnvironmentInitialized` applies the first one directly and animates towards later ones.
 */
#include "world/environment/lights/DynamicLightDimmer.h"

#include "engine/render/Light.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

constexpr float ANIM_DURATION = 3;

}  // namespace

VQ_REGISTER(DynamicLightDimmer);

void DynamicLightDimmer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, light);
    VQ_FIELDS(fields, intensityDay, intensityNight, fadeBetweenDayAndNight);
}

void DynamicLightDimmer::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, &DynamicLightDimmer::OnEnvironmentInitialized);
}

void DynamicLightDimmer::OnEnvironmentInitialized(const EnvironmentInfo& info) {
    const float intensity = IntensityAt(info);
    if (!std::exchange(_initialized, true)) {
        light->intensity = intensity;
        return;
    }
    // Stops the previous fade, so that only one writes the intensity.
    _fade.Kill();
    _fade = AnimateValue(light->intensity, intensity, ANIM_DURATION, [this](float value) { light->intensity = value; });
    _fade.SetEase(Ease::InOutCubic);
}

float DynamicLightDimmer::IntensityAt(const EnvironmentInfo& info) const {
    const float hour = info.currentHour;
    // The hours are tested first because a progress of 0 can also mean that the twilight is over.
    // With the default intensities, sunrise is halfway through and gives 0.65.
    if (fadeBetweenDayAndNight && info.startOfDay <= hour && hour <= info.endOfNight) {
        return Lerp(intensityNight, intensityDay, info.morningTwilightProgress);
    }
    if (fadeBetweenDayAndNight && info.startOfNight <= hour && hour <= info.endOfDay) {
        return Lerp(intensityDay, intensityNight, info.eveningTwilightProgress);
    }
    // The margin matters only with `fadeBetweenDayAndNight` off, since twilight hours have
    // otherwise returned already. For sunrise 6, sunset 18 and twilight 0.5, the light switches at
    // 6:15 and 17:45.
    const float margin = info.twilightDuration / 2;
    return info.sunriseHour + margin < hour && hour < info.sunsetHour - margin ? intensityDay : intensityNight;
}

}  // namespace Velquor
