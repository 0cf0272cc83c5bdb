/*
 * Looks up a slot on a renderer, by material name or by index, and then hands out or replaces what
 * lies there. The lookups by name share `MatchingSlot`, so getting and replacing agree on the
 * slot. The recolouring functions work on a material alone, so a caller first gets the renderer's
 * own instance and then passes it to them.
 */
#include "ui/common/util/RendererHelper.h"

#include "engine/render/Texture.h"

namespace Velquor::RendererHelper {
namespace {

// The first match wins, so the order of the slots matters: "Skin" is found in "Skin (Instance)",
// but also in "SkinDark" if that comes earlier. Empty slots are passed over. A single slot is
// given without a look at its name, even if it is empty.
std::optional<size_t> MatchingSlot(const Renderer& renderer, const Material& material) {
    if (renderer.SlotCount() == 1) return 0;
    for (size_t slot = 0; slot < renderer.SlotCount(); ++slot) {
        const MaterialPtr& candidate = renderer.SharedMaterial(slot);
        if (candidate && candidate->Name().find(material.Name()) != std::string::npos) return slot;
    }
    return std::nullopt;
}

}  // namespace

void SetBlendShapeToValue(Ref<SkinnedMeshRenderer> renderer, std::string_view blendShapeName, float blendShapeValue) {
    renderer->SetBlendShapeWeight(blendShapeName, blendShapeValue);
}

MaterialPtr GetMaterialFromRenderer(Ref<Renderer> renderer, const MaterialPtr& material) {
    if (const auto slot = MatchingSlot(*renderer, *material)) return renderer->OwnMaterial(*slot);
    Log::Error("Could not find material {} on renderer {}", material->Name(), renderer->Self()->Name());
    return nullptr;
}

MaterialPtr GetMaterialFromRenderer(Ref<Renderer> renderer, int materialIndex) {
    // On a renderer with one slot every index means slot 0. The shared material is looked at
    // first, so an empty slot ends in the log and not in a request for an instance.
    const size_t slot = renderer->SlotCount() == 1 ? 0 : materialIndex;
    if (renderer->SharedMaterial(slot)) return renderer->OwnMaterial(slot);
    Log::Error("Could not find material at index {} on renderer {}", materialIndex, renderer->Self()->Name());
    return nullptr;
}

void ReplaceMaterialInRenderer(Ref<Renderer> renderer, const MaterialPtr& material) {
    // Only a renderer without slots is logged. A miss among several slots changes nothing and says
    // nothing, unlike in the getters above.
    if (renderer->SlotCount() == 0) return Log::Error("Renderer {} has no materials", renderer->Self()->Name());
    if (const auto slot = MatchingSlot(*renderer, *material)) renderer->SetMaterial(material, *slot);
}

void SetMaterialInRenderer(Ref<Renderer> renderer, const MaterialPtr& material, int materialIndex) {
    renderer->SetMaterial(material, materialIndex);
}

void ReplaceMaterialColor(const MaterialPtr& material, std::string_view colorHex) {
    if (const auto color = Color::TryFromHtml(colorHex)) material->SetMainColor(*color);
}

void ReplaceMaterialEmissionColor(const MaterialPtr& material, std::string_view colorHex) {
    if (const auto color = Color::TryFromHtml(colorHex)) material->SetColor("_EmissionColor", *color);
}

void ReplaceDetailAlbedoTexture(const MaterialPtr& material, Ref<Texture> texture) {
    // The keyword switches on the shader's detail map; the texture alone would not show.
    material->SetKeyword("_DETAIL_MULX2", true);
    material->SetTexture("_DetailAlbedoMap", texture);
}

}  // namespace Velquor::RendererHelper
