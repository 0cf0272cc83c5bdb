#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioClip;
class AudioSource;
class HoverEventHandler;

/// Pulses a headset's controller, and plays a sound if it has one, when a pointer comes over a control.
class HoverHaptics : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandlePointerEnter();

    Ref<HoverEventHandler> hoverEventHandler;
    Ref<AudioSource> audioSource;
    std::shared_ptr<AudioClip> hoverSound;
    float hoverSoundVolume = 1;
};

}  // namespace Velquor
