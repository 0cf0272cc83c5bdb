#include "engine/animation/face/FaceShape.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor {

FaceShape::FaceShape(const Object& root, std::string name)
    : _name(std::move(name)), _renderers(root.FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    std::erase_if(_renderers, [&](const auto& renderer) { return !renderer->FindBlendShape(_name); });
}

void FaceShape::Set(float amount) const {
    // By name, because a renderer may have been given a simplified mesh since.
    for (const auto& renderer : _renderers) {
        if (renderer) renderer->SetBlendShapeWeight(_name, amount * SkinnedMeshRenderer::FULL_WEIGHT);
    }
}

}  // namespace Velquor
