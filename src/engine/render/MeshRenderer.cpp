/*
 * Places a mesh in the world and decides whether its triangles in a static batch can still stand
 * in for it.
 */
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

std::optional<Color> MeshRenderer::PlainTint() const {
    const auto [material, overrides] = ViewOfSlot(0);
    if (!material || !overrides || SlotCount() != 1) return std::nullopt;
    if (overrides->Count() != 1 || !overrides->Has("_Color")) return std::nullopt;
    // An override replaces the material's colour while a batch tint multiplies, so the two agree
    // only over white.
    if (material->MainColor() != Color::White() || material->GetColor("_EmissionColor") != Color::Black())
        return std::nullopt;
    return overrides->GetColor("_Color");
}

const BatchPlace* MeshRenderer::PlaceInBatch() const {
    // The batch place is kept, so a renderer that returns to exactly its old pose can use it
    // again.
    if (!_batch || _batch->original != mesh || _batch->world != Self()->WorldMatrix()) return nullptr;
    return !_batch->tint || _batch->tint == PlainTint() ? &*_batch : nullptr;
}

}  // namespace Velquor
