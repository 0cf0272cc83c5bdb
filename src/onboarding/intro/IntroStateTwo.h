#pragma once

#include "onboarding/intro/BaseIntroState.h"

namespace Velquor {

class CameraMobileTarget;

/// The intro's second half: after the first conversation the robot makes a plan with the learner, in their new home.
class IntroStateTwo : public BaseIntroState {
public:
    /// A while after the hand-over to the city home, with what the camera should look at instead, if anything.
    static inline Event<Ref<CameraMobileTarget>> OnRobotGone;
    static inline Event<Ref<IntroController>> OnIntroControllerInstantiated;
    static inline Event<StartIntroResponseDto> OnIntroSessionStarted;
    static inline Event<> OnIntroFinished;

    using BaseIntroState::BaseIntroState;

    /// Forgets the intro's reply: the next visit needs a new one.
    void OnLeaveState() override;

    /// The talk goes on whether or not these reach the backend. After the state is left, they are dropped.
    void SetLanguageMotivation(LearningMotivation motivation);
    void SetLanguageAmbition(LearningAmbition ambition);

    Task<> FinishIntro();
    void HandleExitButtonClicked();

private:
    std::string SceneName() const override;
    void HandleSceneLoadFailed() override;
    Task<> OpenIntro() override;

    void StoreSelectedCity(const ProfileGameDto& profile);
    Task<> RemoveRobotLater(Ref<Object> robotIntro);
};

}  // namespace Velquor
