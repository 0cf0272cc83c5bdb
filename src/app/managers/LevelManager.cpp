/*
 * Loads scenes by name, either through the asset manager when the scene is listed with an asset
 * reference, or directly when it is one of the built-in scenes. Both ways end in a success flag
 * that LoadScene returns with the name.
 */
#include "app/managers/LevelManager.h"

#include "app/GameManager.h"
#include "app/managers/AssetLoadingManager.h"
#include "world/performance/MeshSimplificationCache.h"

namespace Velquor {
namespace {

constexpr int POLL_MILLISECONDS = 50;

// The only names that LoadDirectly accepts. A scene that is neither here nor listed with an asset
// reference cannot be loaded.
constexpr std::string_view BUILT_IN_SCENES[] = {
    LevelManager::SCENE_LOADER,       LevelManager::SCENE_SPACE,      LevelManager::SCENE_CITY_HOME,
    LevelManager::SCENE_NEIGHBORHOOD, LevelManager::SCENE_PARK,       LevelManager::SCENE_DOWNTOWN,
    LevelManager::SCENE_CAFE,         LevelManager::SCENE_HOSPITAL,   LevelManager::SCENE_OFFICE,
    LevelManager::SCENE_GYM,          LevelManager::SCENE_RESTAURANT, LevelManager::SCENE_GROCERY_STORE,
};

}  // namespace

VQ_REGISTER(LevelManager);

void LevelManager::Describe(Fields& fields) {
    VQ_FIELDS(fields, sceneAssetReferences);
}

Task<LevelManager::LoadSceneResult> LevelManager::LoadScene(std::string sceneName) {
    // Raised before the name is looked up, so listeners also hear of loads that then fail.
    OnLoadSceneStarted.Raise(sceneName);
    const auto listed = GetSceneAssetReference(sceneName);
    const bool success = co_await (listed && listed->sceneAsset ? LoadByKey(*listed) : LoadDirectly(sceneName));
    co_return {success, sceneName};
}

Task<bool> LevelManager::LoadDirectly(std::string sceneName) {
    if (std::ranges::find(BUILT_IN_SCENES, sceneName) == std::end(BUILT_IN_SCENES)) {
        Log::Error("SceneManager: Unknown scene {}", sceneName);
        co_return false;
    }
    Log::Info("SceneManager: Loading scene {} directly", sceneName);
    const SceneLoad load = Scenes::LoadAsync(sceneName);
    // Activation is held back until the data is ready, which splits the load into two waits.
    load.AllowActivation(false);
    do {
        co_await RealMilliseconds(POLL_MILLISECONDS);
    } while (load.Progress() < SceneLoad::READY_PROGRESS && !load.IsDone());

    // From here the scene may become active, and the second loop waits for the load to finish.
    // Both loops wait once before their first check, so a direct load takes at least two polls,
    // about 100 milliseconds.
    load.AllowActivation(true);
    do {
        co_await RealMilliseconds(POLL_MILLISECONDS);
    } while (!load.IsDone());
    co_return co_await Settled(load.AsTask());
}

Task<bool> LevelManager::LoadByKey(SceneAssetReference scene) {
    Log::Info("SceneManager: Loading scene {} by asset key", scene.sceneName);
    // The asset manager reports a failed load in the result, which is logged here with its cause.
    const auto result = co_await GameManager::Instance->AssetLoadingManager->LoadScene(scene.sceneAsset);
    if (!result.Success)
        Log::Error("SceneManager: Failed to load scene {} by asset key: {}", scene.sceneName, result.Error);
    co_return result.Success;
}

std::optional<LevelManager::SceneAssetReference> LevelManager::GetSceneAssetReference(
    std::string_view sceneName) const {
    // The first entry with the name wins, and the caller gets a copy, or nothing when the name is
    // not listed.
    const auto found = std::ranges::find(sceneAssetReferences, sceneName, &SceneAssetReference::sceneName);
    return found == sceneAssetReferences.end() ? std::nullopt : std::optional(*found);
}

void LevelManager::HandleSceneLoaded(const std::string& scene, SceneLoadMode mode) {
    OnSceneLoaded.Raise(scene);
    // Cleared after the listeners have been told, and for every load mode alike.
    MeshSimplificationCache::ClearCache();
}

}  // namespace Velquor
