/*
 * Finds a level's preview by exact scene name; the first match wins, and no match gives an empty
 * sprite.
 */
#include "ui/common/badges/places/LevelPreviewsContainer.h"

namespace Velquor {

VQ_REGISTER(LevelPreviewsContainer);

Sprite LevelPreviewsContainer::GetPreviewForSceneName(std::string_view sceneName) const {
    const auto found = std::ranges::find(previews, sceneName, &LevelPreview::sceneName);
    return found == previews.end() ? Sprite() : found->spritePreview;
}

}  // namespace Velquor
