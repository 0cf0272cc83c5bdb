#pragma once

#include "world/ambience/AmbientSound.h"

namespace Velquor {

/// A car's horn.
class HonkSound : public Component {
public:
    /// A honk that is sounding already goes on beside it.
    void PlayHonk() { _sound.Play(honkSoundEvent, Self(), true); }
    bool IsHonking() const { return _sound.IsPlaying(); }

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, honkSoundEvent); }

    SoundEventReference honkSoundEvent;

    AmbientSound _sound;
};

}  // namespace Velquor
