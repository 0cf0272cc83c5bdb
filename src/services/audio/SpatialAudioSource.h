#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioSource;

/// Hands out the audio source through which an interface element plays its clips.
class SpatialAudioSource : public Component {
public:
    Ref<AudioSource> GetAudioSource();

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { DetermineAudioSource(); }
    void DetermineAudioSource();

    Ref<AudioSource> engineAudioSource;

    Ref<AudioSource> _activeAudioSource;
};

}  // namespace Velquor
