/*
 * Wraps one ambient sound and requests it again whenever the environment changes.
 */
#include "world/ambience/ConstantSound.h"

#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(ConstantSound);

void ConstantSound::Describe(Fields& fields) {
    VQ_REQUIRED(fields, soundEvent);
    VQ_FIELDS(fields, playOnStart, sound3DOrigin, attachSoundToTransform);
}

void ConstantSound::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, [this] {
        // A sound that was told to stop stays silent through the change.
        if (IsActive()) Play();
    });
}

void ConstantSound::FirstFrame() {
    if (playOnStart && !IsActive()) Play();
}

void ConstantSound::Play() {
    // AmbientSound::Play by itself lets a running event play on, so that event is told to stop
    // first.
    _sound.Stop();
    _sound.Play(soundEvent, sound3DOrigin ? sound3DOrigin : Self(), attachSoundToTransform);
}

}  // namespace Velquor
