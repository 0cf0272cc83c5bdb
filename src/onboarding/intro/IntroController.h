#pragma once

// Runs the guide robot's talk in either half of the intro, as a list of steps. Main thread.
//
// An intro state spawns the template intro/RobotIntro and calls `BeginIntroOne` or `BeginIntroTwo`. The list leaves out
// the questions that the backend already has answers to. Each new answer goes to the state, and so does the end of the
// talk. The speech bubble, the floating display and the continue hint only follow the static events.

#include "engine/text/StringTables.h"
#include "onboarding/intro/IntroConfiguration.h"
#include "onboarding/intro/steps/RobotSpeakTextIntroStep.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

class ButtonUI;
class ClickAnywhereDetector;
class FadeUI;
class InputInterestsUI;
class IntroFloatingDisplayUI;
class IntroQuickSettingsButtonUI;
class Robot;

class IntroController : public Component {
public:
    static inline Event<> OnRobotTeleportIn;
    /// For a line that cannot be spoken, just before its finish.
    static inline Event<std::string> OnRobotStartSpeaking;
    static inline Event<WordSpeakInfo> OnRobotSpeakWord;
    static inline Event<> OnRobotFinishSpeaking;
    static inline Event<> OnSkipTextReveal;
    static inline Event<> OnShowContinueHint;
    static inline Event<> OnHideContinueHint;
    static inline Event<> OnRobotTeleportOut;
    static inline Event<> OnGraphRequested;

    void BeginIntroOne(const StartIntroResponseDto& startIntroDto);
    void BeginIntroTwo(const StartIntroResponseDto& startIntroDto);
    void TeleportOutRobot();
    /// Says on the screen, for as long as it is shown, that the first conversation waits for a microphone.
    void ShowMicrophoneWait(bool shown);

    // What the steps call.
    Ref<Robot> GetRobot() const { return robot; }
    /// The named arguments of every line.
    const StringArguments& GetContextVariables() const { return _contextVariables; }
    void PlayNextStep();
    void TriggerSkipTextReveal() { OnSkipTextReveal.Raise(); }
    void TriggerShowContinueHint() { OnShowContinueHint.Raise(); }
    void TriggerHideContinueHint() { OnHideContinueHint.Raise(); }

    void SetPlayerName(const std::string& name);
    void SetInitialLanguageSkill(SkillSelfAssessment skill);
    void SetInterests(const std::vector<IntroConfiguration::InterestOption>& interests);
    void SetLanguageMotivation(LearningMotivation motivation);
    void SetLanguageAmbition(LearningAmbition ambition);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Destroyed() override { _introSteps.clear(); }

    void ResetContextVariables(const StartIntroResponseDto& startIntroDto);
    void ConfigureIntroOne(const StartIntroResponseDto& startIntroDto);
    void ConfigureIntroTwo(const StartIntroResponseDto& startIntroDto);
    void UpdateIntroStepsBasedOnMotivation(LearningMotivation motivation);

    template <class Step, class... Arguments>
    Ref<Step> AddStep(Arguments... arguments);
    Ref<RobotSpeakTextIntroStep> AddLine(RobotSpeakTextIntroStep::Line line);
    /// A line that ends by itself, and the step that takes its answer on that screen.
    template <class Step>
    Ref<RobotSpeakTextIntroStep> AddQuestion(std::string localizationKey, Ref<Object> screenTemplate);

    Task<> BeamInAndTalk(float pauseSeconds);
    void EndIntro();
    Task<> HandleClickAnywhere();
    Task<> HandleClickToContinueClicked();

    Ref<IntroConfiguration> introConfiguration;
    Ref<Robot> robot;
    Ref<ClickAnywhereDetector> clickAnywhereDetector;
    Ref<IntroQuickSettingsButtonUI> quickSettingsButton;
    Ref<ButtonUI> clickToContinueButton;
    Ref<Object> uiContainer2D;
    Ref<Object> inputNameTemplate;
    Ref<Object> inputSkillTemplate;
    Ref<Object> inputInterestsTemplate;
    Ref<Object> inputMotivationTemplate;
    Ref<Object> inputAmbitionTemplate;
    Ref<Object> askForNotificationPermissionIntroUI;
    Ref<Object> floatingDisplayContainer;
    Ref<IntroFloatingDisplayUI> floatingDisplayTemplate;
    Ref<FadeUI> microphoneWait;

    IntroType _currentIntro{};
    StringArguments _contextVariables;
    std::vector<std::unique_ptr<BaseIntroStep>> _introSteps;
    size_t _nextStepIndex = 0;
    Ref<BaseIntroStep> _currentStep;
    /// The lines that depend on an earlier answer.
    Ref<RobotSpeakTextIntroStep> _restateGoalStep;
    Ref<RobotSpeakTextIntroStep> _askForAmbitionStep;
    Ref<RobotSpeakTextIntroStep> _confirmAmbitionStep;
    Ref<RobotSpeakTextIntroStep> _finalCtaStep;
    bool _recentlyClickedContinue = false;
    /// The learner's answers. Part two starts with those that the backend already has.
    std::vector<IntroConfiguration::InterestOption> _interests;
    std::optional<LearningMotivation> _motivation;
    std::optional<LearningAmbition> _ambition;
};

}  // namespace Velquor
