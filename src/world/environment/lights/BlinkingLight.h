#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Light;

/// Flashes a light at a fixed interval of real time.
class BlinkingLight : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override { _lastBlinked = Clock::RealTime(); }
    void Update() override;
    void FadeTo(float intensity);

    Ref<Light> light;
    float blinkInterval = 1.5f;
    float blinkFade = 0.3f;
    float blinkDuration = 0.2f;
    float targetIntensity = 1;

    double _lastBlinked = 0;
};

}  // namespace Velquor
