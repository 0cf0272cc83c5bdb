/*
 * Emits particles, moves them, and turns them into quads that face the camera. Each late update
 * first makes up a pending prewarm, then moves the particles with their carrier, and then ages,
 * removes and emits them for the frame's time. Positions are in world space, so moving the
 * emitting object alone affects only new particles. Bounds and quads are worked out from the
 * stored particles without changing them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr float SWAY_RADIANS_PER_SECOND = 1.7f;
/// Particles fade out this near to the lens, where they would fill the picture.
constexpr float FADE_DISTANCE = 1.2f;

Vec3 RandomInUnitBall() {
    while (true) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        // Points in the cube's corners are thrown away, which leaves the ball evenly filled; about
        // half of the tries succeed.
        if (glm::length(point) <= 1) return point;
    }
}

Vec2 RandomInUnitDisc() {
    const float angle = Random::Range(0.0f, 2 * PI);
    // The root spreads points evenly by area: a draw of 0.25 lands at radius 0.5, which encloses a
    // quarter of the disc. Without it they would crowd the centre.
    return std::sqrt(Random::Value()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

VQ_REGISTER(ParticleSystem);

float ParticleValue::Draw(float phase) const {
    switch (mode) {
        case Mode::Constant: return constant;
        case Mode::TwoConstants: return Lerp(constantMin, constantMax, Random::Value());
        case Mode::Curve: return multiplier * curve.Evaluate(phase);
        case Mode::TwoCurves:
            return multiplier * Lerp(curve.Evaluate(phase), curveMax.Evaluate(phase), Random::Value());
    }
    return constant;
}

void ReadField(ParticleValue& value, const FieldSource& source) {
    using Mode = ParticleValue::Mode;
    value = {};
    if (source.Text().empty()) {
        Fields fields;
        fields.Add("curve, curveMax, multiplier", value.curve, value.curveMax, value.multiplier);
        source.Fill(fields);
        value.mode = value.curveMax.keys.empty() ? Mode::Curve : Mode::TwoCurves;
        return;
    }
    const std::vector<float> numbers = source.Numbers();
    if (numbers.empty() || numbers.size() > 2) source.FailAs("one or two numbers");
    // "2 5" gives the range 2 to 5 and the constant 5; a lone "2" fills all three numbers.
    value = {numbers.size() == 1 ? Mode::Constant : Mode::TwoConstants, numbers.back(), numbers.front(),
             numbers.back()};
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    VQ_FIELDS(fields, playOnStart, looping, prewarm, duration, maxParticles, carrier);
    VQ_FIELDS(fields, emissionEnabled, emissionRate, shape, shapeRadius, shapeRotation, coneAngle);
    VQ_FIELDS(fields, startLifetime, startSpeed, startSize, force, sway, stretch, colorOverLifetime, sizeOverLifetime);
}

void ParticleSystem::Created() {
    Renderer::Created();
    // A `Stop` that came before creation wins over `playOnStart`.
    if (playOnStart && !_wasStopped) Play();
}

void ParticleSystem::Play() {
    // A call while already playing changes nothing, so the time does not start over.
    if (std::exchange(_isPlaying, true)) return;
    _time = 0;
    _needsPrewarm = prewarm && _particles.empty();
}

void ParticleSystem::Stop() {
    _isPlaying = false;
    _wasStopped = true;
}

void ParticleSystem::LateUpdate() {
    // Not in Play, whose caller may go on to set the shape and the rate.
    if (std::exchange(_needsPrewarm, false)) Simulate(startLifetime.Draw(0));
    // Comes before the simulation, so that particles emitted this frame at the current pose are
    // not carried a second time.
    if (carrier) FollowCarrier();
    Simulate(Clock::DeltaTime());
}

void ParticleSystem::FollowCarrier() {
    if (_worldToCarrier) {
        // Leads from the carrier's pose at the last update to its present one. The first update
        // has no earlier pose and only records one.
        const Mat4 motion = carrier->WorldMatrix() * *_worldToCarrier;
        for (Particle& particle : _particles) particle.position = motion * Vec4(particle.position, 1);
    }
    _worldToCarrier = glm::inverse(carrier->WorldMatrix());
}

void ParticleSystem::Simulate(float seconds) {
    // Existing particles advance before any are emitted, because `Emit` advances the new ones
    // itself.
    for (Particle& particle : _particles) Advance(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_isPlaying) return;

    if (emissionEnabled) Emit(seconds);
    _time += seconds;
    if (_time < duration) return;
    // The overshoot is kept: with a duration of 5, a time of 5.2 goes on from 0.2.
    _time = duration > 0 ? Repeat(_time, duration) : 0;
    _isPlaying = looping;
}

void ParticleSystem::Emit(float seconds) {
    // Fractions carry over between frames: 10 a second at 60 frames a second owes a sixth each
    // frame, so about every sixth frame emits one.
    _owedParticles += std::max(emissionRate, 0.0f) * seconds;
    const float due = std::floor(_owedParticles);
    _owedParticles -= due;
    // Whatever exceeds the free room is dropped, not owed, so no burst follows when room appears.
    // A negative count emits nothing.
    const int count = static_cast<int>(std::min(due, static_cast<float>(maxParticles - std::ssize(_particles))));
    const Mat4 shapeToWorld = Self()->WorldMatrix() * glm::mat4_cast(FromEuler(shapeRotation));
    for (int i = 0; i < count; ++i) {
        // Spread over the frame, or a long frame would release them as one sheet.
        Particle particle = NewParticle(shapeToWorld);
        // Four particles in a frame of 0.1 seconds start at ages 0, 0.025, 0.05 and 0.075.
        Advance(particle, seconds * i / count);
        if (particle.age < particle.lifetime) _particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Mat4& shapeToWorld) const {
    const Vec3 point = shape == Shape::Sphere ? RandomInUnitBall() : Vec3(RandomInUnitDisc(), 0);
    // The tilt grows from the axis to the rim: with a `coneAngle` of 30, a point halfway out
    // leaves at 15 degrees.
    const float tilt = glm::radians(coneAngle) * glm::length(point);
    const Vec3 direction =
        shape == Shape::Sphere ? point : Normalized(point) * std::sin(tilt) + Axis::FORWARD * std::cos(tilt);
    const float phase = duration > 0 ? _time / duration : 0;
    // The 1 applies the object's translation to the point and the 0 keeps it out of the direction.
    // Normalizing then removes the scale, so that it does not alter the speed.
    return {shapeToWorld * Vec4(point * shapeRadius, 1),
            Normalized(Vec3(shapeToWorld * Vec4(direction, 0))) * startSpeed.Draw(phase), startSize.Draw(phase),
            startLifetime.Draw(phase)};
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    // Half of the force's gain in velocity makes the step exact under constant acceleration,
    // whatever the frame length.
    particle.position += (particle.velocity + force * (seconds / 2)) * seconds;
    particle.velocity += force * seconds;
    particle.age += seconds;
    if (sway == 0) return;
    // The size sets each particle's place in the swing: a difference of 0.0001 shifts it by one
    // radian, while equal sizes of equal age sway together.
    const float angle = particle.age * SWAY_RADIANS_PER_SECOND + particle.size * 1e4f;
    particle.position += Vec3(std::cos(angle), 0, std::sin(angle)) * (sway * SWAY_RADIANS_PER_SECOND * seconds);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    float largest = 0;
    for (const Particle& particle : _particles) {
        bounds.Include(particle.position);
        largest = std::max(largest, particle.size);
    }
    float growth = 1;
    for (const Curve::Key& key : sizeOverLifetime.keys) growth = std::max(growth, key.value);
    return bounds.Grown(largest * growth);
}

void ParticleSystem::AppendQuads(const Vec3& eye, std::vector<MeshVertex>& vertices) const {
    for (const Particle& particle : _particles) {
        // Stays below 1 and never divides by zero, since particles whose age has reached their
        // lifetime are not kept.
        const float life = particle.age / particle.lifetime;
        const float half = particle.size / 2 * (sizeOverLifetime.keys.empty() ? 1 : sizeOverLifetime.Evaluate(life));
        const Vec3 sight = particle.position - eye;
        // With `stretch`, the quad's side is at right angles to the velocity, so the streak's
        // length runs along its path.
        const Vec3 right = Normalized(glm::cross(stretch > 0 ? particle.velocity : Axis::UP, sight));
        const Vec3 up = Normalized(glm::cross(sight, right));
        Vec4 color = colorOverLifetime.Evaluate(life).ToLinear();
        // Full at 1.2 from the eye, half at 0.9 and gone at 0.6.
        color.a *= InverseLerp(FADE_DISTANCE / 2, FADE_DISTANCE, glm::length(sight));
        if (color.a <= 0) continue;
        // At speed 4 and a `stretch` of 0.5, each end moves out by 1, which adds 2 to the length.
        AppendQuad(vertices, particle.position, right * half, up * half + particle.velocity * (stretch / 2), color);
    }
}

}  // namespace Velquor
