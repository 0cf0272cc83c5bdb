/*
 * Puts a copied and, on request, recoloured material into one slot of a renderer, either at once
 * or after an asynchronous load.
 */
#include "conversation/character/looks/MaterialSlot.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "ui/common/util/RendererHelper.h"

namespace Velquor {

void MaterialSlot::Show(const MaterialPtr& material, const std::optional<std::string>& colorHex) const {
    const MaterialPtr copy = material->Copy();
    if (colorHex) RendererHelper::ReplaceMaterialColor(copy, *colorHex);
    RendererHelper::SetMaterialInRenderer(renderer, copy, index);
}

void MaterialSlot::Tint(const std::optional<std::string>& colorHex) const {
    if (!renderer) return;
    // Going through Show means that the recolouring works on a fresh copy; a slot without a
    // material is left alone.
    if (const MaterialPtr shown = RendererHelper::GetMaterialFromRenderer(renderer, index)) Show(shown, colorHex);
}

// The parameters are taken by value because the coroutine can outlive the caller's arguments, and
// references would dangle after the wait.
Task<> LoadIntoSlot(MaterialSlot slot, AssetReference material, std::optional<std::string> colorHex,
                    std::function<void(const std::string& error)> onFailure) {
    const auto loaded = co_await GameManager::Instance->AssetLoadingManager->Load<MaterialPtr>(material);
    if (!loaded.Success) {
        onFailure(loaded.Error);
    } else if (slot.renderer) {
        slot.Show(loaded.Asset, colorHex);
    }
}

}  // namespace Velquor
