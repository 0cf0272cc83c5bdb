/*
 * Switches a lamp's lights and the matching material on its mesh together. The lamp starts dark
 * and is decided anew with each snapshot that `DynamicEnvironmentController` announces.
 */
#include "world/environment/DynamicLightSource.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

VQ_REGISTER(DynamicLightSource);

void DynamicLightSource::Describe(Fields& fields) {
    VQ_REQUIRED(fields, lights, materialLightOn, materialLightOff, meshRenderer);
    VQ_FIELDS(fields, lightMaterialIndex);
}

void DynamicLightSource::Created() {
    ToggleLights(false);
    Listen(DynamicEnvironmentController::OnInitialized, [this](const EnvironmentInfo& info) {
        // With a sunrise at 6, a sunset at 18 and a `twilightDuration` of 0.5, the margin is 0.25,
        // so the lamp burns after 17:45 and before 6:15.
        const float margin = info.twilightDuration / 2;
        ToggleLights(info.currentHour > info.sunsetHour - margin || info.currentHour < info.sunriseHour + margin);
    });
}

void DynamicLightSource::ToggleLights(bool active) {
    for (const Ref<Light>& light : lights) light->SetEnabled(active);
    meshRenderer->SetMaterial(active ? materialLightOn : materialLightOff, lightMaterialIndex);
}

}  // namespace Velquor
