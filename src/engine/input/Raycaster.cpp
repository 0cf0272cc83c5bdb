/*
 * Keeps the list of registered raycasters and merges their hits, nearest first, with `ON_SCREEN`
 * hits ahead of the world.
 */
#include "engine/input/Raycaster.h"

#include "engine/render/Camera.h"

namespace Velquor {
namespace {

std::vector<Raycaster::Function>& Raycasters() {
    // Built on first use, because raycasters register from other .cpp files during static
    // initialization, whose order between files is not fixed.
    static std::vector<Raycaster::Function> all;
    return all;
}

}  // namespace

PointerProbe PointerProbe::AtScreen(Vec2 position) {
    PointerProbe probe{.screenPosition = position};
    if (const Ref<Camera> camera = Camera::Main()) probe.ray = camera->ScreenPointToRay(position);
    return probe;
}

Raycaster::Raycaster(Function function) {
    Raycasters().push_back(std::move(function));
}

std::vector<PointerHit> Raycaster::CastAll(const PointerProbe& probe) {
    std::vector<PointerHit> hits;
    for (const Function& cast : Raycasters()) cast(probe, hits);
    std::ranges::stable_sort(hits, {}, &PointerHit::distance);
    return hits;
}

}  // namespace Velquor
