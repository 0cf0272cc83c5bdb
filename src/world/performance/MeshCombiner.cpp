/*
 * Merges the meshes below a root and then takes the meshes away from the renderers that the merge
 * switched off.
 */
#include "world/performance/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"

namespace Velquor {

VQ_REGISTER(MeshCombiner);

void MeshCombiner::Combine(Ref<Object> root, const MeshErrorHandler& onError) {
    std::vector<Ref<MeshRenderer>> candidates = root->FindAllInChildren<MeshRenderer>();
    // Renderers that are off beforehand leave the list, so one found off after the merge was
    // switched off by it.
    std::erase_if(candidates, [](Ref<MeshRenderer> renderer) { return !renderer->IsEnabled(); });
    CombineMeshes(root, onError);
    for (const Ref<MeshRenderer>& renderer : candidates) {
        if (!renderer->IsEnabled()) renderer->mesh = nullptr;
    }
}

void MeshCombiner::FirstFrame() {
    Combine(Self(), [](const std::string& title, const std::string& text) { Log::Error("{} {}", title, text); });
}

}  // namespace Velquor
