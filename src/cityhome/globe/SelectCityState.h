#pragma once

#include "app/BaseGameState.h"
#include "records/city/City.h"

namespace Velquor {

struct ResponseStatus;

/// The learner picks a city on the globe, and with it the language to learn. The globe and the screens of the scene
/// follow this state's events. A choice leads to the city's home, or to where its intro was left.
class SelectCityState : public BaseGameState {
public:
    static inline Event<> OnInitialSceneLoaded;
    static inline Event<> OnSelectCityStarted;
    static inline Event<> OnLoadCitiesStarted;
    static inline Event<std::vector<CityGameDto>> OnLoadCitiesComplete;
    /// Also after a failure.
    static inline Event<> OnLoadCitiesFinished;
    /// The switch to a chosen city has begun.
    static inline Event<> OnSelectCityFinished;
    static inline Event<> OnStateEnded;

    using BaseGameState::BaseGameState;

    /// A choice that fails enters this state again.
    Task<> HandleCitySelected(CityGameDto city);

    void OnEnterState() override {
        ++_enterings;
        Enter();
    }
    void OnLeaveState() override { OnStateEnded.Raise(); }
    void OnUpdateState() override {}
    void OnSceneLoaded(const std::string& scene, SceneLoadMode mode) override { RevealScene(); }

private:
    Task<> Enter();
    /// False when the list should be asked for again.
    Task<bool> LoadCities();
    Task<> RevealScene();

    /// Both are false when the learner has to choose again.
    Task<bool> OpenCityHome(CityGameDto city, float delay);
    Task<bool> ResumeIntro(CityGameDto city);

    bool _isLeavingForCity = false;
    int _enterings = 0;
};

}  // namespace Velquor
