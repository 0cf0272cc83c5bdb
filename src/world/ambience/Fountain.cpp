/*
 * Switches the water's particles and its sound together each time an environment arrives.
 */
#include "world/ambience/Fountain.h"

#include "engine/render/ParticleSystem.h"
#include "world/ambience/ConstantSound.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(Fountain);

void Fountain::Describe(Fields& fields) {
    VQ_REQUIRED(fields, fountainSound);
    VQ_FIELDS(fields, fountainParticleSystem);
}

void Fountain::Created() {
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { SetRunning(ShouldWaterRun(info)); });
}

// Both conditions must hold: a summer night is dry, and so is a winter noon.
bool Fountain::ShouldWaterRun(const EnvironmentInfo& info) {
    return info.weatherInfo.CurrentSeason != ClimateSeason::Winter && info.phaseOfDay != PhaseOfDay::Night;
}

void Fountain::SetRunning(bool isRunning) {
    if (isRunning) {
        // The particles are optional, while the sound is a required field and is used without a
        // test.
        if (fountainParticleSystem) fountainParticleSystem->Play();
        fountainSound->Play();
    } else {
        if (fountainParticleSystem) fountainParticleSystem->Stop();
        fountainSound->Stop();
    }
}

}  // namespace Velquor
