/*
 * Makes a light flash: `Update` starts a rise once per interval and schedules the fall back to
 * zero.
 */
#include "world/environment/lights/BlinkingLight.h"

#include "engine/render/Light.h"

namespace Velquor {

VQ_REGISTER(BlinkingLight);

void BlinkingLight::Describe(Fields& fields) {
    VQ_REQUIRED(fields, light);
    VQ_FIELDS(fields, blinkInterval, blinkFade, blinkDuration, targetIntensity);
}

void BlinkingLight::Update() {
    if (Clock::RealTime() - _lastBlinked < blinkInterval) return;
    _lastBlinked = Clock::RealTime();
    FadeTo(targetIntensity);
    // The delay covers rise and hold. With the defaults the fall starts at 0.5 s and ends at 0.8
    // s, well before the next flash at 1.5 s.
    After(blinkFade + blinkDuration, [this] { FadeTo(0); });
}

void BlinkingLight::FadeTo(float intensity) {
    AnimateValue(light->intensity, intensity, blinkFade, [this](float value) { light->intensity = value; });
}

}  // namespace Velquor
