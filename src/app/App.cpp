#include "app/App.h"

#include "app/managers/LevelManager.h"

namespace Velquor {

void StartApp() {
    Scenes::LoadNow(LevelManager::SCENE_LOADER);
}

}  // namespace Velquor
