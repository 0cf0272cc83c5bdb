#pragma once

#include "backend/Response.h"
#include "onboarding/intro/BaseIntroState.h"
#include "onboarding/intro/IntroConfiguration.h"

namespace Velquor {

/// The intro's first half: the robot gets to know the learner in the street, and sends them into a first conversation.
class IntroStateOne : public BaseIntroState {
public:
    static inline Event<Ref<IntroController>> OnIntroControllerInstantiated;
    static inline Event<StartIntroResponseDto> OnIntroSessionStarted;
    static inline Event<DrawIdealFirstCharacterResponseDto> OnIdealFirstCharacterDrawn;
    /// The first conversation's session has been started.
    static inline Event<> OnIntroFinished;

    using BaseIntroState::BaseIntroState;

    void OnLeaveState() override;

    /// The talk goes on whether or not these reach the backend.
    void UpdatePlayerName(const std::string& name);
    void SetInitialLanguageSkill(SkillSelfAssessment skill);
    void SetInterests(const std::vector<IntroConfiguration::InterestOption>& interests);

    /// Without a microphone the intro waits where it is, and is not finished, until one is there.
    Task<> StartFirstConversation();
    void HandleExitButtonClicked();

private:
    using DrawResponse = Response<DrawIdealFirstCharacterResponseDto>;

    std::string SceneName() const override;
    void HandleSceneLoadFailed() override;
    Task<> OpenIntro() override;

    /// The backend picks the character by the stored interests, so the draw follows them.
    Task<> StoreInterestsAndDraw(std::vector<std::string> interestKeys);
    Task<DrawResponse> DrawIdealFirstCharacter();
    Task<std::optional<std::string>> AwaitFirstCharacter();
    void ReportFailedDraw();
    Task<> AwaitMicrophone();
    Task<> StartSession(std::string characterUuid);
    void CleanupAfterSessionStarted();

    Task<> _setInterestsTask;
    Task<> _microphoneWait;
    std::optional<Task<DrawResponse>> _drawIdealFirstCharacterTask;
};

}  // namespace Velquor
