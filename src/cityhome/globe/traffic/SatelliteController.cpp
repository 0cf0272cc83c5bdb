/*
 * Makes the satellites once and then sets their positions from the clock in each frame. Each one
 * keeps its axis and a random start angle, and all share the same speed and height.
 */
#include "cityhome/globe/traffic/SatelliteController.h"

#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr float FULL_TURN = 360;
/// Any further satellite takes the first. The one about the forward axis stays above one place.
const std::array<Vec3, 4> ORBIT_AXES{Axis::UP, Axis::RIGHT, Axis::FORWARD, -Axis::RIGHT};

}  // namespace

VQ_REGISTER(SatelliteController);

void SatelliteController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, satelliteTemplate);
    VQ_FIELDS(fields, satelliteCount, orbitHeight, orbitSpeed, earthRadius);
}

void SatelliteController::Created() {
    for (int index = 0; index < satelliteCount; ++index) {
        const Ref<Object> satellite = Instantiate(satelliteTemplate, Self());
        satellite->SetActive(true);
        // Index 4 and above fall back to the first axis, where the random start angle tells the
        // satellites apart.
        const Vec3 axis = ORBIT_AXES[index < std::ssize(ORBIT_AXES) ? index : 0];
        _activeSatellites.push_back({satellite, axis, Random::Range(0.f, FULL_TURN)});
    }
}

void SatelliteController::Update() {
    // Whole turns are dropped before the cast to float, which keeps the angle exact as time grows.
    // At 0.2 turns a second, 12 seconds make 2.4 turns, so 144 degrees.
    const auto turned = static_cast<float>(std::fmod(Clock::Time() * orbitSpeed, 1)) * FULL_TURN;
    for (const auto& [satellite, axis, startAngle] : _activeSatellites) {
        const Vec3 position = EarthUtilities::GetOrbitPosition(axis, startAngle + turned, earthRadius + orbitHeight);
        satellite->SetLocalPosition(position);
        // The centre is the origin, so the position is also the outward direction.
        satellite->SetLocalRotation(LookRotation(position, axis));
    }
}

}  // namespace Velquor
