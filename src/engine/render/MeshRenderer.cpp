#include "engine/render/MeshRenderer.h"

namespace Velquor {

VQ_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    VQ_FIELDS(fields, mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Self()->WorldMatrix()) : Bounds{};
}

const BatchPlace* MeshRenderer::PlaceInBatch() const {
    return _batch && _batch->original == mesh && _batch->world == Self()->WorldMatrix() ? &*_batch : nullptr;
}

}  // namespace Velquor
