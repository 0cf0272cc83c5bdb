/*
 * Replaces an object's children with content that depends on the environment. Reset clears the
 * place and subscribes; the first snapshot after it starts the subclass's InitializeContent, which
 * is expected to call Load and then Spawn. Later snapshots only refresh _environmentInfo, until
 * another Reset.
 */
#include "world/buildings/content/ContentSpawner.h"

#include <ranges>

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "app/managers/LevelManager.h"
#include "world/environment/DynamicEnvironmentController.h"
#include "world/environment/lights/DynamicLightDimmer.h"
#include "world/performance/DynamicLODAdjuster.h"
#include "world/performance/MeshCombiner.h"

namespace Velquor {

const EnvironmentInfo* CurrentEnvironmentInfo() {
    if (!GameManager::Instance || !GameManager::Instance->LevelManager) return nullptr;
    const Ref<DynamicEnvironmentController> controller =
        GameManager::Instance->LevelManager->ActiveDynamicEnvironmentController;
    return controller && controller->IsInitialized() ? &*controller->GetCurrentEnvironmentInfo() : nullptr;
}

// Clearing _isInitialized is what lets the next snapshot start a load again.
void ContentSpawner::Reset() {
    // A load that is still running would add a second copy.
    _initialization.Stop();
    // The loop runs over its own copy of the list, because destroying children changes what the
    // parent holds.
    const std::vector<Ref<Object>> children = Self()->Children();
    for (const Ref<Object>& child : children | std::views::reverse) child->DestroyNow();
    _isInitialized = false;
    Listen(DynamicEnvironmentController::OnInitialized, &ContentSpawner::OnDynamicEnvironmentInitialized);
}

void ContentSpawner::OnDynamicEnvironmentInitialized(const EnvironmentInfo& info) {
    // Stored before the task starts, as InitializeContent reads it to choose the template.
    _environmentInfo = info;
    if (!std::exchange(_isInitialized, true)) _initialization = InitializeContent();
}

Task<Ref<Object>> ContentSpawner::Load(AssetReference reference, std::string kind) {
    const auto loaded = co_await GameManager::Instance->AssetLoadingManager->Load<Ref<Object>>(reference);
    if (!loaded.Success) Log::Error("{}: Error loading {} template; {}", TypeName(), kind, loaded.Error);
    co_return loaded.Asset;
}

void ContentSpawner::Spawn(Ref<Object> contentTemplate, bool combineMeshes) {
    const Ref<Object> content = Instantiate(contentTemplate, Self());
    if (combineMeshes) {
        MeshCombiner::Combine(content, [this](const std::string& title, const std::string& description) {
            Log::Error("{}: Error combining meshes; {} - {}", TypeName(), title, description);
        });
    }
    // Content is spawned after the snapshot has arrived, so its dimmers are handed the stored one
    // here instead of waiting for the event.
    for (const Ref<DynamicLightDimmer>& dimmer : FindAllInChildren<DynamicLightDimmer>()) {
        dimmer->OnEnvironmentInitialized(_environmentInfo);
    }
    if (const Ref<DynamicLODAdjuster> adjuster = FindInChildren<DynamicLODAdjuster>()) adjuster->Initialize();
}

}  // namespace Velquor
