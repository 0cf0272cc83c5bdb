#pragma once

#include "world/ambience/AmbientSound.h"

namespace Velquor {

/// Plays an ambient event by chance at intervals, with a long pause after every few. Times are real seconds.
class RandomSound : public Component {
public:
    bool IsPlaying() const { return _sound.IsPlaying(); }

    // Adjusters that follow the environment write these.
    float interval = 2;
    /// With `randomizeInterval`, up to the difference of these two is added to the interval.
    float randomizeIntervalMin = 0.5f;
    float randomizeIntervalMax = 1;
    float chancePercent = 50;
    float longPauseMinDuration = 2;
    float longPauseMaxDuration = 10;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;
    void StartInterval();
    void StartLongPause();
    void Roll();

    SoundEventReference soundEvent;
    /// By default this object.
    Ref<Object> sound3DOrigin;
    bool attachSoundToTransform = false;
    bool randomizeInterval = false;
    bool longPauseEnabled = true;
    bool startWithLongPause = false;
    int longPauseAfterPlaybacks = 3;

    AmbientSound _sound;
    double _intervalEnd = 0;
    double _longPauseEnd = 0;
    int _playbacksSinceLongPause = 0;
};

}  // namespace Velquor
