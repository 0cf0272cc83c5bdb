/*
 * Picks the audio source on the first frame, or earlier if GetAudioSource is called before that,
 * and switches its object on.
 */
#include "services/audio/SpatialAudioSource.h"

#include "engine/audio/AudioSource.h"

namespace Velquor {

VQ_REGISTER(SpatialAudioSource);

void SpatialAudioSource::Describe(Fields& fields) {
    VQ_REQUIRED(fields, engineAudioSource);
    fields.SetMissingText("SpatialAudioSource is missing required components");
}

Ref<AudioSource> SpatialAudioSource::GetAudioSource() {
    if (!_activeAudioSource) DetermineAudioSource();
    return _activeAudioSource;
}

// May run twice, after an early request and again on the first frame; both runs choose the same
// source.
void SpatialAudioSource::DetermineAudioSource() {
    _activeAudioSource = engineAudioSource;
    _activeAudioSource->Self()->SetActive(true);
}

}  // namespace Velquor
