#pragma once

#include "app/BaseGameState.h"
#include "records/session/Intro.h"

namespace Velquor {

class IntroController;
class Spot;
class TeleportEffectController;

/// What the two halves of a city's intro share: a scene in which the guide robot meets the learner, and the way out.
/// `StateSwitchHelper::StartIntro` enters them.
class BaseIntroState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void Initialize(const StartIntroResponseDto& startIntroDto) { _startIntroDto = startIntroDto; }

    void OnEnterState() override;
    void OnLeaveState() override;
    void OnUpdateState() override {}
    void OnSceneLoaded(const std::string& scene, SceneLoadMode mode) override;

    const CityGameDto& GetCityDto() const { return _startIntroDto.value().City; }
    const ProfileGameDto& GetProfileDto() const { return _startIntroDto.value().Profile; }
    Ref<Spot> GetSpot() const { return _spot; }

protected:
    Ref<TeleportEffectController> Teleport() const;
    /// Covers the view, and puts the learner and a new robot on the intro's spot.
    void SetStage();
    /// True once for each visit, so that the end of the talk and the exit button cannot both lead away.
    bool BeginLeaving() { return IsCurrent() && !std::exchange(_isLeaving, true); }
    Task<> CancelIntro(IntroType type, float minimumSeconds);
    /// Does nothing when another state, or the login, has taken over meanwhile.
    void ReturnToCitySelection();

    std::optional<StartIntroResponseDto> _startIntroDto;
    Ref<IntroController> _introController;

private:
    virtual std::string SceneName() const = 0;
    virtual void HandleSceneLoadFailed() = 0;
    /// Runs once the scene is there, and is stopped when the state is left.
    virtual Task<> OpenIntro() = 0;

    Task<> LoadScene();

    Ref<Spot> _spot;
    Task<> _opening;
    bool _isLeaving = false;
};

}  // namespace Velquor
