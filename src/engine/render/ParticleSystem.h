#pragma once

#include "engine/render/QuadRenderer.h"

namespace Velquor {

/// What a particle starts with. Authored as "2", "2 5" (a random value between the two), or as an element with
/// `curve` and perhaps `curveMax`, which run over the system's duration.
struct ParticleValue {
    VQ_MEMBER_ENUM(Mode, Constant, TwoConstants, Curve, TwoCurves);

    Mode mode = Mode::Constant;
    float constant = 0;
    float constantMin = 0;
    float constantMax = 0;
    Curve curve;
    Curve curveMax;
    /// Scales the curves.
    float multiplier = 1;

    /// `phase` is the share of the system's duration that has passed.
    float Draw(float phase) const;
};

void ReadField(ParticleValue& value, const FieldSource& source);

/// Emits particles from a shape around its object, and moves them in world space. The object's scale widens the shape.
class ParticleSystem : public QuadRenderer {
public:
    /// A cone emits from a disc along +Z, spread by `coneAngle`; a sphere from its volume, outwards.
    VQ_MEMBER_ENUM(Shape, Cone, Sphere);

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float lifetime;
        float age = 0;
    };

    bool playOnStart = true;
    bool looping = true;
    /// Starts as if it had been playing for a lifetime.
    bool prewarm = false;
    float duration = 5;
    int maxParticles = 2000;

    bool emissionEnabled = true;
    /// Particles a second.
    float emissionRate = 10;
    Shape shape = Shape::Cone;
    float shapeRadius = 1;
    /// Euler angles; "90 0 0" emits downwards.
    Vec3 shapeRotation{0};
    float coneAngle = 0;

    ParticleValue startLifetime{.constant = 2};
    ParticleValue startSpeed{.constant = 1};
    ParticleValue startSize{.constant = 0.1f};
    /// An acceleration in world space.
    Vec3 force{0};
    /// How far particles sway from side to side, in metres.
    float sway = 0;
    /// Draws a particle as a streak, as long as its way in this many seconds.
    float stretch = 0;
    /// The particles move, turn and spread with this object, if there is one.
    Ref<Object> carrier;
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;

    void Play();
    /// Emits no more; the particles that are left live out their time.
    void Stop();
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isPlaying; }
    const std::vector<Particle>& Particles() const { return _particles; }

    Bounds WorldBounds() const override;
    void AppendQuads(const Vec3& eye, std::vector<MeshVertex>& vertices) const override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;

    void FollowCarrier();
    void Simulate(float seconds);
    void Emit(float seconds);
    Particle NewParticle(const Mat4& shapeToWorld) const;
    void Advance(Particle& particle, float seconds) const;

    std::vector<Particle> _particles;
    bool _isPlaying = false;
    bool _wasStopped = false;
    bool _needsPrewarm = false;
    std::optional<Mat4> _worldToCarrier;
    float _time = 0;
    float _owedParticles = 0;
};

}  // namespace Velquor
