#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Light;

/// Gives green to the two directions in turn. It is only for show: cars obey the `IntersectionController`.
class TrafficLight : public Component {
public:
    void SetLights();

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { SetLights(); }
    void Update() override;

    Ref<Light> northLight;
    Ref<Light> southLight;
    Ref<Light> eastLight;
    Ref<Light> westLight;
    float greenLightDuration = 5;
    /// With neither set, the lights never change.
    bool isNorthSouthGreen = true;
    bool isEastWestGreen = false;

    float _timer = 0;
};

}  // namespace Velquor
