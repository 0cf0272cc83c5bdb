/*
 * Offers scene loading as tasks that end in a LoadSceneResult, with static events that others can
 * hear without holding the manager. The named shortcuts go through LoadScene, and the checks for
 * the active scene ask Scenes at each call, so no copy of its name is kept here. The environment
 * controller and its latest info are plain shared state: their setters replace the value and raise
 * nothing, so a reader gets whatever was published last.
 */
#pragma once

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

class DynamicEnvironmentController;

/// Loads the app's scenes by name, and holds what the city world publishes about its environment.
class LevelManager : public Component {
public:
    static constexpr const char* SCENE_LOADER = "Loader";
    static constexpr const char* SCENE_SPACE = "Space";
    // The name is compared letter by letter in IsSceneActive, so this spelling has to stay equal
    // to the scene's own name.
    static constexpr const char* SCENE_CITY_HOME = "Apartement_1";
    static constexpr const char* SCENE_NEIGHBORHOOD = "Level_Neighbourhood_1";
    static constexpr const char* SCENE_PARK = "Level_Park";
    static constexpr const char* SCENE_DOWNTOWN = "Level_Downtown";
    static constexpr const char* SCENE_CAFE = "Level_Cafe";
    static constexpr const char* SCENE_HOSPITAL = "Level_Hospital";
    static constexpr const char* SCENE_OFFICE = "Level_Office";
    static constexpr const char* SCENE_GYM = "Level_Gym";
    static constexpr const char* SCENE_RESTAURANT = "Level_Restaurant";
    static constexpr const char* SCENE_GROCERY_STORE = "Level_GroceryStore";

    struct SceneAssetReference {
        std::string sceneName;
        AssetReference sceneAsset;

        void Describe(Fields& fields) { VQ_FIELDS(fields, sceneName, sceneAsset); }
    };

    struct LoadSceneResult {
        // False until it is set, so a result that nobody filled in reads as a failure.
        bool Success = false;
        std::string SceneName;
    };

    /// Each carries the scene's name.
    static inline Event<std::string> OnLoadSceneStarted;
    static inline Event<std::string> OnSceneLoaded;

    Ref<DynamicEnvironmentController> ActiveDynamicEnvironmentController;
    // Empty until something is published; passing nullopt to the setter withdraws it again.
    std::optional<EnvironmentInfo> LatestEnvironmentInfo;

    /// The name may come from the backend. One that is not a scene of the app fails.
    Task<LoadSceneResult> LoadScene(std::string sceneName);
    Task<LoadSceneResult> LoadSpaceScene() { return LoadScene(SCENE_SPACE); }
    Task<LoadSceneResult> LoadCityHomeScene() { return LoadScene(SCENE_CITY_HOME); }

    bool IsSceneActive(std::string_view sceneName) const { return Scenes::ActiveName() == sceneName; }
    bool IsSpaceSceneActive() const { return IsSceneActive(SCENE_SPACE); }
    bool IsCityHomeSceneActive() const { return IsSceneActive(SCENE_CITY_HOME); }
    std::optional<SceneAssetReference> GetSceneAssetReference(std::string_view sceneName) const;

    void HandleSceneLoaded(const std::string& scene, SceneLoadMode mode);
    void SetActiveDynamicEnvironmentController(Ref<DynamicEnvironmentController> controller) {
        ActiveDynamicEnvironmentController = controller;
    }
    void SetLatestEnvironmentInfo(std::optional<EnvironmentInfo> info) { LatestEnvironmentInfo = std::move(info); }

private:
    void Describe(Fields& fields) override;

    Task<bool> LoadDirectly(std::string sceneName);
    Task<bool> LoadByKey(SceneAssetReference scene);

    std::vector<SceneAssetReference> sceneAssetReferences;
};

}  // namespace Velquor
