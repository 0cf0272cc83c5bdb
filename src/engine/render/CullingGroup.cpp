/*
 * Compares each sphere's visibility and distance band with its last reported state and calls back
 * for the differences. All groups are evaluated first and the callbacks run afterwards, from a
 * separate list. Groups with the same camera share one frustum.
 */
#include "engine/render/CullingGroup.h"

namespace Velquor {
namespace {

/// Before the layout, since a callback may show or hide text.
constexpr int BEFORE_LAYOUT = -100;
const FrameHook EVALUATE(FramePhase::Layout, CullingGroup::EvaluateAll, BEFORE_LAYOUT);

}  // namespace

void CullingGroup::SetTargetCamera(Ref<Camera> camera) {
    _camera = camera;
    // Only the flag is cleared; the old visibility stays, for `wasVisible` in the next event.
    for (State& state : _states) state.isReported = false;
}

void CullingGroup::EvaluateAll() {
    std::map<const Camera*, Frustum> frustums;
    std::vector<std::pair<Ref<CullingGroup>, CullingGroupEvent>> changes;
    for (CullingGroup* group : Roster<CullingGroup>::All()) {
        const Camera* camera = group->_camera.Get();
        if (!camera) continue;
        if (!frustums.contains(camera)) frustums.emplace(camera, camera->ViewFrustum());
        for (const CullingGroupEvent& event : group->Evaluate(frustums.at(camera))) changes.emplace_back(group, event);
    }
    // A callback may make or destroy groups, its own included.
    for (const auto& [group, event] : changes) {
        if (!group || !group->onStateChanged) continue;
        // The handler is copied, so it survives a callback that replaces it or destroys its group.
        Guarded([&event, callback = group->onStateChanged] { callback(event); });
    }
}

std::vector<CullingGroupEvent> CullingGroup::Evaluate(const Frustum& frustum) {
    const Vec3 origin = (referencePoint ? referencePoint : _camera->Self())->Position();
    std::vector<CullingGroupEvent> events;
    // States go by index. New spheres start unreported, and removed ones vanish without an event.
    _states.resize(spheres.size());
    for (int index = 0; index < std::ssize(spheres); ++index) {
        const auto& [position, radius] = spheres[index];
        // Measured to the surface. With limits 10 and 50 and radius 3, a distance of 12 gives 9
        // and band 0, 20 gives band 1, and 60 gives band 2, beyond all.
        const auto limit = std::ranges::lower_bound(bandLimits, glm::distance(origin, position) - radius);
        const int band = static_cast<int>(limit - bandLimits.begin());
        const bool isVisible = (bandLimits.empty() || limit != bandLimits.end()) && frustum.Touches(position, radius);

        State& state = _states[index];
        if (state.isReported && state.isVisible == isVisible && state.band == band) continue;
        // Must precede the next line, which overwrites the old visibility.
        events.push_back({index, isVisible, state.isVisible, band});
        state = {isVisible, band, true};
    }
    return events;
}

}  // namespace Velquor
