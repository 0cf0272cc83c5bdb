/*
 * Emits, moves and draws short-lived boxes in the space of the root canvas, so particles already
 * out do not follow the emitter when it moves. `Play` adds a burst and starts the steady stream if
 * there is a rate; `Update` then emits, advances and removes particles, and `Draw` only reads
 * them. A particle with a negative age is still waiting to appear.
 */
#include "engine/ui/graphics/UiParticles.h"

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/draw/UiDrawList.h"

namespace Velquor {

VQ_REGISTER(UiParticles);

namespace {

/// Shares of a particle's life.
constexpr float GROW_UNTIL = 0.1f;
constexpr float ATTRACT_FROM = 0.3f;
constexpr float FADE_FROM = 0.7f;

float DrawFrom(Vec2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

void UiParticles::Play() {
    if (rate > 0) _playTime = 0;
    Emit(burst, stagger);
    OnStarted.Raise();
}

void UiParticles::Draw(UiDrawList& list) {
    if (_particles.empty()) return;
    list.SetTransform(Space().WorldMatrix());
    const Vec2 target = attractor ? UiSpace::RectIn(*attractor, Space()).Center() : Vec2();

    for (const Particle& particle : _particles) {
        // Also keeps the division below sound: `Update` removes particles whose age has reached
        // their lifetime, so one that is left with an age above 0 has a lifetime above 0.
        if (particle.age <= 0) continue;
        const float progress = particle.age / particle.lifetime;
        // The pull shifts only where the particle is drawn; its own motion goes on underneath. At
        // progress 0.65 it is halfway through the attraction, and easing makes that 0.25 of the
        // way to the target.
        const float pull = attractor ? ApplyEase(Ease::InQuad, InverseLerp(ATTRACT_FROM, 1, progress)) : 0;
        // Attracted particles stay solid until they arrive. Others are at half alpha at progress
        // 0.85.
        const float alpha = attractor ? 1 : 1 - InverseLerp(FADE_FROM, 1, progress);
        const Vec2 extent = Vec2(aspect, 1) * particle.size * InverseLerp(0, GROW_UNTIL, progress);

        UiBox box{.rect = {Lerp(particle.position, target, pull) - extent / 2.f, extent},
                  .radii = Vec4(sprite ? 0 : roundness * std::min(extent.x, extent.y) / 2),
                  .paint = {particle.color * color.WithAlpha(color.a * alpha)},
                  .rotation = particle.rotation};
        if (sprite) {
            box.texture = sprite.GetTexture().Get();
            box.source = sprite.Area();
        }
        list.AddBox(box);
    }
}

void UiParticles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    VQ_FIELDS(fields, playOnStart, burst, stagger, rate, duration, lifetime, speed, direction, spread, gravity, drag,
              size, aspect, spin, roundness, colors, sprite, attractor);
}

void UiParticles::FirstFrame() {
    if (playOnStart) Play();
}

void UiParticles::Update() {
    const float seconds = Clock::DeltaTime();
    if (_playTime) EmitOverTime(seconds);
    for (Particle& particle : _particles) Advance(particle, seconds);

    // Finished particles are gone before the event is raised, so a listener that calls `Play` does
    // not add to the list while it is being walked.
    const size_t finished = std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
    for (size_t count = 0; count < finished; ++count) OnParticleFinished.Raise();
}

const Object& UiParticles::Space() const {
    const Ref<Canvas> canvas = FindInParents<Canvas>();
    return canvas ? *canvas->Root()->Self() : *Self();
}

void UiParticles::Emit(int count, float withinSeconds) {
    const Rect area = UiSpace::RectIn(*Self(), Space());
    for (int index = 0; index < count; ++index) {
        // An angle of 0 points up and 90 to the right. `spread` is the full width of the cone, so
        // 60 gives up to 30 on either side.
        const float angle = (direction + Random::Range(-spread, spread) / 2) * DEGREES_TO_RADIANS;
        // Ages below 0 stagger the burst: 4 particles within 1 second start at 0, -0.25, -0.5 and
        // -0.75.
        _particles.push_back({.position = area.min + area.size * Vec2{Random::Value(), Random::Value()},
                              .velocity = Vec2(std::sin(angle), std::cos(angle)) * DrawFrom(speed),
                              .size = DrawFrom(size),
                              .rotation = Random::Range(-spin, spin),
                              .spin = Random::Range(-spin, spin),
                              .age = -withinSeconds * static_cast<float>(index) / static_cast<float>(count),
                              .lifetime = DrawFrom(lifetime),
                              .color = colors.empty() ? Color::White() : Random::Pick(colors)});
    }
}

void UiParticles::EmitOverTime(float seconds) {
    // Carries the fraction over between frames. At 0.8 particles a frame, the first emits none,
    // the second reaches 1.6, emits one and keeps 0.6.
    _owedParticles += rate * seconds;
    const float due = std::floor(_owedParticles);
    _owedParticles -= due;
    Emit(static_cast<int>(due), 0);

    *_playTime += seconds;
    // Without a positive duration, the stream does not end here.
    if (duration > 0 && *_playTime >= duration) Stop();
}

void UiParticles::Advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (particle.age <= 0) return;
    particle.velocity.y -= gravity * seconds;
    // Exponential decay makes the drag the same for one long frame as for two half as long.
    particle.velocity *= std::exp(-drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

}  // namespace Velquor
