/*
 * Turns volume, distance and direction into the two channel gains that the mixer thread glides
 * towards. Without both a range and a position, the sound plays equally on both sides.
 */
#include "engine/audio/mixer/Playback.h"

namespace Velquor {
namespace {

/// A sound at one side still reaches the other ear.
constexpr float MAX_PAN = 0.8f;
// Keeps the divisions by distance away from zero.
constexpr float MIN_DISTANCE = 0.01f;

}  // namespace

Playback::Playback(std::shared_ptr<Sound> sound, AudioBus bus, const PlayOptions& options)
    : Voice(std::move(sound), bus.Index(), options.loop, options.firstFrame),
      volume(options.volume),
      position(options.position),
      _range(options.range) {
    pitch = options.pitch;
}

void Playback::UpdateGains(const Pose& listener) {
    float gain = std::max(0.0f, volume);
    float pan = 0;
    if (_range && position) {
        const float near = std::max(_range->x, MIN_DISTANCE);
        const Vec3 offset = glm::conjugate(listener.rotation) * (*position - listener.position);
        const float distance = std::max(near, glm::length(offset));
        // With a range of 2 to 10, a sound at distance 4 gets 2 / 4 * (1 - 0.25) = 0.375.
        gain *= near / distance * (1 - InverseLerp(near, _range->y, distance));
        pan = MAX_PAN * offset.x / distance;
    }
    // The squares of both gains add up to the same sum at any pan, so the power stays constant as
    // a sound moves sideways.
    gains[0] = gain * std::sqrt(1 - pan);
    gains[1] = gain * std::sqrt(1 + pan);
}

}  // namespace Velquor
