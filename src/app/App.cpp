/*
 * Applies the error reporting options from their configuration asset and starts reporting before
 * the loader scene is loaded.
 */
#include "app/App.h"

#include "app/managers/LevelManager.h"
#include "services/ErrorReportingOptionConfiguration.h"

namespace Velquor {

void StartApp() {
    ErrorReportingOptions reporting;
    DataAsset::Load<ErrorReportingOptionConfiguration>()->Configure(reporting);
    ErrorReporting::Start(std::move(reporting));
    Scenes::LoadNow(LevelManager::SCENE_LOADER);
}

}  // namespace Velquor
