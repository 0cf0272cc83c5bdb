/*
 * Finds a level's art by a linear search for its scene name; the first match is copied out, none
 * gives nullopt.
 */
#include "cityhome/map/LevelDataContainer.h"

namespace Velquor {

VQ_REGISTER(LevelDataContainer);

std::optional<LevelDataContainer::LevelData> LevelDataContainer::GetLevelDataForSceneName(
    std::string_view sceneName) const {
    const auto found = std::ranges::find(data, sceneName, &LevelData::sceneName);
    return found == data.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Velquor
