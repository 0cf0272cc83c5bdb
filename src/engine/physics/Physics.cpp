/*
 * Tests each running collider on the wanted layers against a ray and sorts the hits by distance.
 * `Raycast` takes the first of that full list, and the pointer raycaster offers the whole list to
 * the input side.
 */
#include "engine/physics/Physics.h"

#include "engine/input/Raycaster.h"

namespace Velquor {
namespace {

const Raycaster OFFER_COLLIDERS([](const PointerProbe& probe, std::vector<PointerHit>& hits) {
    if (!probe.ray) return;
    // The flipped mask holds every layer but "Hidden".
    const LayerMask shown{~LayerMask::Only(Layers::Index("Hidden")).bits};
    for (const RayHit& hit : Physics::RaycastAll(*probe.ray, std::numeric_limits<float>::max(), shown))
        hits.push_back({hit.object, hit.object->Layer(), RaycasterKind::Physics, hit.distance, hit.point});
});

}  // namespace

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers) {
    // `Intersect` measures in lengths of the direction, so only a direction of length 1 makes
    // `length` and the distances metres.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    for (Collider* collider : Roster<Collider>::All()) {
        if (!layers.Contains(collider->Self()->Layer())) continue;
        const std::optional<float> distance = collider->Intersect(unitRay);
        if (distance && *distance <= length)
            hits.push_back({collider, collider->Self(), *distance, unitRay.PointAt(*distance)});
    }
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace Velquor
