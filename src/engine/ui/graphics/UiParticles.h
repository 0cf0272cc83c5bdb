#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velquor {

/// Confetti, sparkles and flying coins. Particles start anywhere in the object's rectangle and then move across the
/// canvas on their own, so the emitter may move on. None is ever dropped, and they stand still while it is inactive.
/// A `Vec2` field is a range from which each particle draws.
class UiParticles : public Graphic {
public:
    /// Raised by `Play`.
    Event<> OnStarted;
    /// Once for each particle, when it reaches the attractor or its life ends.
    Event<> OnParticleFinished;

    /// Fires the bursts, and emits at `rate` for the duration.
    void Play();
    /// Emits no more. The particles under way go on.
    void Stop() { _playTime.reset(); }
    void Clear() { _particles.clear(); }
    /// Adds particles to what every `Play` fires at its start.
    void AddBurst(int count) { burst += std::max(count, 0); }

    /// Particles scatter, then fly to the centre of this object and arrive as their life ends.
    void SetAttractor(Ref<Object> target) { attractor = target; }

    bool IsPlaying() const { return _playTime || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(UiDrawList& list) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        /// Negative until it appears.
        float age;
        float lifetime;
        Color color;
    };

    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Update() override;

    /// The outermost canvas, in whose units the particles move.
    const Object& Space() const;
    void Emit(int count, float withinSeconds);
    void EmitOverTime(float seconds);
    void Advance(Particle& particle, float seconds) const;

    bool playOnStart = false;
    int burst = 0;
    /// The time over which a burst's particles appear.
    float stagger = 0;
    float rate = 0;
    /// Of the emission at `rate`; 0 lasts until `Stop`.
    float duration = 0;
    Vec2 lifetime{0.9f, 1.3f};
    Vec2 speed{250, 600};
    /// Degrees clockwise from up, and the width of the fan around that.
    float direction = 0;
    float spread = 360;
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 2;
    Vec2 size{12, 22};
    /// Width over height.
    float aspect = 1;
    /// The most degrees a second, either way.
    float spin = 0;
    /// From square corners at 0 to round at 1.
    float roundness = 1;
    std::vector<Color> colors;
    Sprite sprite;
    Ref<Object> attractor;

    std::vector<Particle> _particles;
    std::optional<float> _playTime;
    float _owedParticles = 0;
};

}  // namespace Velquor
