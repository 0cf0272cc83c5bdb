#pragma once

#include "world/ambience/AmbientSound.h"

namespace Velquor {

/// Keeps one ambient event running. It starts it anew with each environment, so that it takes the new parameters.
class ConstantSound : public Component {
public:
    /// A sound that is running already fades out under the new one.
    void Play();
    void Stop() { _sound.Stop(); }
    /// Also while it fades out.
    bool IsPlaying() const { return _sound.IsPlaying(); }
    /// Playing or about to, and not told to stop.
    bool IsActive() const { return _sound.IsActive(); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Destroyed() override { Stop(); }

    SoundEventReference soundEvent;
    bool playOnStart = true;
    /// By default this object.
    Ref<Object> sound3DOrigin;
    bool attachSoundToTransform = false;

    AmbientSound _sound;
};

}  // namespace Velquor
