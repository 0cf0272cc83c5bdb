#pragma once

#include "engine/render/Renderer.h"

namespace Velquor {

/// One material slot of a hair style or garment. It only ever shows copies, so shared materials keep their colours.
struct MaterialSlot {
    Ref<Renderer> renderer;
    int index = 0;

    /// A missing colour, or one that does not parse, leaves the material's own.
    void Show(const MaterialPtr& material, const std::optional<std::string>& colorHex = {}) const;
    /// Recolours what the slot shows now.
    void Tint(const std::optional<std::string>& colorHex) const;
};

/// Shows a material once it has loaded, if the renderer still exists. A failure is passed on with its cause.
Task<> LoadIntoSlot(MaterialSlot slot, AssetReference material, std::optional<std::string> colorHex,
                    std::function<void(const std::string& error)> onFailure);

}  // namespace Velquor
