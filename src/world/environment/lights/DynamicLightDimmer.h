#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Light;
struct EnvironmentInfo;

/// Fades a light between its day and night intensities across the twilight.
class DynamicLightDimmer : public Component {
public:
    void OnEnvironmentInitialized(const EnvironmentInfo& info);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    float IntensityAt(const EnvironmentInfo& info) const;

    Ref<Light> light;
    float intensityDay = 0.5f;
    float intensityNight = 0.8f;
    bool fadeBetweenDayAndNight = true;

    bool _initialized = false;
    Tween _fade;
};

}  // namespace Velquor
