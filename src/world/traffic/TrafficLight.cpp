/*
 * Adds up frame time and, once the green time has passed, hands green to the other direction and
 * recolours all four lamps.
 */
#include "world/traffic/TrafficLight.h"

#include "engine/render/Light.h"

namespace Velquor {
namespace {

const Color GREEN{0, 1, 0, 1};
const Color RED{1, 0, 0, 1};

}  // namespace

VQ_REGISTER(TrafficLight);

void TrafficLight::Describe(Fields& fields) {
    VQ_REQUIRED(fields, northLight, southLight, eastLight, westLight);
    VQ_FIELDS(fields, greenLightDuration, isNorthSouthGreen, isEastWestGreen);
}

void TrafficLight::Update() {
    _timer += Clock::DeltaTime();
    if (_timer < greenLightDuration || !(isNorthSouthGreen || isEastWestGreen)) return;
    // The old north-south value must be read before it is overwritten. If both flags start set,
    // the first switch leaves only east-west green.
    isEastWestGreen = isNorthSouthGreen;
    isNorthSouthGreen = !isEastWestGreen;
    _timer = 0;
    SetLights();
}

void TrafficLight::SetLights() {
    northLight->color = southLight->color = isNorthSouthGreen ? GREEN : RED;
    eastLight->color = westLight->color = isNorthSouthGreen ? RED : GREEN;
}

}  // namespace Velquor
