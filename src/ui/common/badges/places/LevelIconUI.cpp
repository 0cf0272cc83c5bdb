/*
 * Picks a level's two pictures by its scene name.
 */
#include "ui/common/badges/places/LevelIconUI.h"

#include "cityhome/map/LevelDataContainer.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(LevelIconUI);

void LevelIconUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, levelDataContainer, levelImageBackground, levelImageIcon);
}

void LevelIconUI::Initialize(std::string_view sceneName) {
    const auto art = levelDataContainer->GetLevelDataForSceneName(sceneName);
    // Returns before either image is touched, so an unknown scene keeps the background and icon as
    // a matching pair from before.
    if (!art) return Log::Warning("LevelIconUI: No level data found for scene name {}", sceneName);
    levelImageBackground->SetSprite(art->marker);
    levelImageIcon->SetSprite(art->icon);
}

}  // namespace Velquor
