#pragma once

#include "engine/Engine.h"
#include "engine/render/Roster.h"

namespace Velquor {

/// A directional light shines along its object's forward; the two strongest count, and only the strongest casts a
/// shadow. Of the point lights each camera takes eight: those in the mode `PerPixel`, then the nearest.
class Light : public Component {
public:
    VQ_MEMBER_ENUM(Kind, Directional, Point);
    VQ_MEMBER_ENUM(Mode, Automatic, PerPixel);

    Kind kind = Kind::Point;
    Mode mode = Mode::Automatic;
    Color color = Color::White();
    /// At 1, a surface that faces the light shows its own colour.
    float intensity = 1;
    /// Where a point light has faded to nothing, in metres.
    float range = 10;
    /// How much of a directional light its shadows take away.
    float shadowStrength = 1;

    /// Linear.
    Vec3 Radiance() const { return Vec3(color.ToLinear()) * std::max(intensity, 0.0f); }

private:
    void Describe(Fields& fields) override;
    void Enabled() override { _roster.Join(this); }
    void Disabled() override { _roster.Leave(); }

    Roster<Light> _roster;
};

}  // namespace Velquor
