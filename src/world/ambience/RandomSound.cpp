/*
 * Rolls for a playback whenever its deadlines have passed and its sound is silent. Each roll, hit
 * or miss, starts the next interval, and hits count towards the long pause. Both deadlines are
 * points in real time that Update compares with the clock.
 */
#include "world/ambience/RandomSound.h"

#include "engine/core/Random.h"

namespace Velquor {
namespace {

/// From 0 to below the difference, in hundredths.
float RandomExtra(float min, float max) {
    // An empty or reversed range adds nothing. 0.5 and 1 give a range of 0 to 49, so 0 to 0.49 s.
    return max > min ? static_cast<float>(Random::Range(0, static_cast<int>((max - min) * 100))) / 100 : 0;
}

}  // namespace

VQ_REGISTER(RandomSound);

void RandomSound::Describe(Fields& fields) {
    VQ_REQUIRED(fields, soundEvent);
    VQ_FIELDS(fields, sound3DOrigin, attachSoundToTransform, chancePercent);
    VQ_FIELDS(fields, interval, randomizeInterval, randomizeIntervalMin, randomizeIntervalMax);
    VQ_FIELDS(fields, longPauseEnabled, startWithLongPause, longPauseAfterPlaybacks, longPauseMinDuration,
              longPauseMaxDuration);
}

void RandomSound::Created() {
    if (longPauseMaxDuration < longPauseMinDuration) {
        throw std::invalid_argument("RandomSound longPauseMaxDuration cannot be smaller than minDuration");
    }
    StartInterval();
    // Has an effect only with `longPauseEnabled`, as Update ignores this deadline otherwise.
    if (startWithLongPause) StartLongPause();
}

void RandomSound::Update() {
    const double now = Clock::RealTime();
    if (now < _intervalEnd || (longPauseEnabled && now < _longPauseEnd)) return;
    // A pending request counts too, since another Play would cancel it. A roll that falls due
    // meanwhile takes place as soon as the sound is over.
    if (_sound.IsStarting() || _sound.IsPlaying()) return;
    Roll();
    StartInterval();
}

void RandomSound::StartInterval() {
    const float extra = randomizeInterval ? RandomExtra(randomizeIntervalMin, randomizeIntervalMax) : 0;
    _intervalEnd = Clock::RealTime() + interval + extra;
}

void RandomSound::StartLongPause() {
    _playbacksSinceLongPause = 0;
    _longPauseEnd = Clock::RealTime() + longPauseMinDuration + RandomExtra(longPauseMinDuration, longPauseMaxDuration);
}

void RandomSound::Roll() {
    // The range gives 0 to 99, so 50 passes for 0 to 49, 0 never passes and 100 always does.
    if (chancePercent <= static_cast<float>(Random::Range(0, 100))) return;
    _sound.Play(soundEvent, sound3DOrigin ? sound3DOrigin : Self(), attachSoundToTransform);
    ++_playbacksSinceLongPause;
    if (longPauseEnabled && _playbacksSinceLongPause >= longPauseAfterPlaybacks) StartLongPause();
}

}  // namespace Velquor
