/*
 * Gives a single window the default glass for the current environment. It waits for the
 * environment event, picks the material from the options and applies it as unlit, and does so
 * again whenever the event is raised.
 */
#include "world/buildings/BuildingWindowUpdater.h"

#include "world/buildings/BuildingWindow.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/environment/lights/WindowColors.h"

namespace Velquor {

VQ_REGISTER(BuildingWindowUpdater);

void BuildingWindowUpdater::Describe(Fields& fields) {
    VQ_REQUIRED(fields, windowMaterialOptions, buildingWindow);
}

void BuildingWindowUpdater::Created() {
    Listen(DynamicEnvironmentController::OnInitialized, [this](const EnvironmentInfo& info) {
        _environmentInfo = info;
        const MaterialPtr glass =
            WindowColors::GetWindowGlassDefaultMaterialForEnvironment(*windowMaterialOptions, info);
        buildingWindow->SetIlluminated(false, glass);
    });
}

}  // namespace Velquor
