#pragma once

#include "world/ambience/AmbientSound.h"

namespace Velquor {

/// A car's engine, from its first frame to its end. It starts anew with each environment, to take its parameters.
class EngineSound : public Component {
public:
    void Play();
    void Stop() { _sound.Stop(); }
    bool IsPlaying() const { return _sound.IsPlaying(); }
    /// From 0 to 1. The car calls this in every frame, which also reaches a sound that began late.
    void AdjustToCarSpeed(float carSpeedNormalized);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override { Play(); }
    void Destroyed() override { Stop(); }

    SoundEventReference engineSoundEvent;
    std::string carSpeedParam;

    AmbientSound _sound;
    std::optional<float> _lastCarSpeed;
    /// The event that was given that speed.
    std::shared_ptr<AudioEvent> _adjustedEvent;
};

}  // namespace Velquor
