/*
 * Plays a looping engine event, restarts it when an environment is announced, and passes the car's
 * speed on to whichever event is current.
 */
#include "world/traffic/parts/EngineSound.h"

#include "services/audio/AudioEvent.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(EngineSound);

void EngineSound::Describe(Fields& fields) {
    VQ_REQUIRED(fields, engineSoundEvent);
    VQ_FIELDS(fields, carSpeedParam);
}

void EngineSound::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, [this] {
        // A sound that was stopped stays stopped.
        if (_sound.IsActive()) Play();
    });
}

void EngineSound::Play() {
    _sound.Stop();
    _sound.Play(engineSoundEvent, Self(), true);
    if (_lastCarSpeed) AdjustToCarSpeed(*_lastCarSpeed);
}

void EngineSound::AdjustToCarSpeed(float carSpeedNormalized) {
    const std::shared_ptr<AudioEvent> event = _sound.Current();
    // The event is compared as well as the speed: one that began late or was restarted has not
    // been given the speed yet, even if that is unchanged.
    if (event == _adjustedEvent && _lastCarSpeed && Approximately(*_lastCarSpeed, carSpeedNormalized)) return;
    if (event) event->SetParameter(carSpeedParam, carSpeedNormalized);
    _adjustedEvent = event;
    _lastCarSpeed = carSpeedNormalized;
}

}  // namespace Velquor
