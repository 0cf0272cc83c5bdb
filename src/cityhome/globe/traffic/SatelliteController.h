/*
 * Holds the orbit settings and, for each satellite, the fixed values from which Update works out
 * its place.
 */
#pragma once

#include "cityhome/globe/traffic/EarthUtilities.h"

namespace Velquor {

/// Keeps a few satellites circling the globe.
class SatelliteController : public Component {
private:
    struct ActiveSatellite {
        Ref<Object> Transform;
        // Serves as the up vector of the satellite's rotation too.
        Vec3 RotationAxis;
        // In degrees, added to the turn that all satellites share.
        float StartAngle = 0;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    Ref<Object> satelliteTemplate;
    int satelliteCount = 4;
    float orbitHeight = 0.1f;
    /// Turns a second.
    float orbitSpeed = 0.2f;
    float earthRadius = EarthUtilities::RADIUS;

    std::vector<ActiveSatellite> _activeSatellites;
};

}  // namespace Velquor
