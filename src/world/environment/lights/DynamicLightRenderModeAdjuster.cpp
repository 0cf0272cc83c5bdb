/*
 * Decides whether a group of lights is rendered per pixel or left to the automatic mode. A move of
 * the player or a new summary camera target only raises `_needsUpdate`, and the next event from
 * the culling sphere uses up that flag and sets the mode of all the lights.
 */
#include "world/environment/lights/DynamicLightRenderModeAdjuster.h"

#include "app/GameManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/PlayerController.h"
#include "engine/render/Light.h"
#include "world/performance/DynamicLODAdjuster.h"

namespace Velquor {
namespace {

constexpr CullingGroupOptions REACH{.boundsRadius = 3, .closeDistance = 18, .mediumDistance = 40, .farDistance = 58};

}  // namespace

VQ_REGISTER(DynamicLightRenderModeAdjuster);

void DynamicLightRenderModeAdjuster::Describe(Fields& fields) {
    VQ_FIELDS(fields, lights);
}

void DynamicLightRenderModeAdjuster::Created() {
    Listen(SessionSummaryState::OnSessionSummaryCameraTargetSet, [this] { _needsUpdate = true; });
}

void DynamicLightRenderModeAdjuster::FirstFrame() {
    // Without a player controller, the summary camera alone can raise the flag again.
    if (GameManager::Instance && GameManager::Instance->PlayerController) {
        Listen(GameManager::Instance->PlayerController->OnPlayerPositionChanged, [this] { _needsUpdate = true; });
    }
    // The callback holds `this`, and `Destroyed` resets the sphere.
    _sphere.emplace(Self(), REACH, [this](const CullingGroupEvent& event) { OnStateChanged(event); });
}

void DynamicLightRenderModeAdjuster::OnStateChanged(const CullingGroupEvent& event) {
    // Further events are ignored until the flag is raised again. It starts as true, so the first
    // event decides without any movement.
    if (!std::exchange(_needsUpdate, false)) return;
    const DistanceLevel level = DynamicLODAdjuster::GetDistanceLevelForInt(event.band);
    // At medium distance a light must also be visible to count as near.
    const bool isNear = level == DistanceLevel::Close || (level == DistanceLevel::Medium && event.isVisible);
    for (const Ref<Light>& light : lights) light->mode = isNear ? Light::Mode::PerPixel : Light::Mode::Automatic;
}

}  // namespace Velquor
