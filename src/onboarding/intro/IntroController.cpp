/*
 * Plays the robot's side of the intro as a queue of steps, for either of its two parts.
 * `BeginIntroOne` or `BeginIntroTwo` fills the context variables, queues only the questions whose
 * answers are not known yet, and beams the robot in; `PlayNextStep` then moves through the queue
 * and finally hands over to the state of that part. Answers come back through the setters, which
 * pass them to the state and rewrite lines still waiting in the queue. Clicks go to the current
 * step.
 */
#include "onboarding/intro/IntroController.h"

#include "ui/common/animation/FadeUI.h"

#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "onboarding/intro/screens/InputInterestsUI.h"
#include "onboarding/intro/screens/IntroFloatingDisplayUI.h"
#include "onboarding/intro/steps/InputIntroSteps.h"
#include "services/NotificationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextFormatHelper.h"
#include "speech/synthesis/SpeechSynthesisController.h"
#include "ui/common/animation/FadeUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/gestures/ClickAnywhereDetector.h"
#include "ui/conversation/settings/IntroQuickSettingsButtonUI.h"
#include "world/robot/Robot.h"

namespace Velquor {
namespace {

constexpr float PART_ONE_PAUSE = 1;
constexpr float PART_TWO_PAUSE = 1.25f;
constexpr float LONGEST_CLICK_SECONDS = 1;
/// A click anywhere waits to see whether a button has taken it.
constexpr int CLICK_SETTLING_FRAMES = 5;
// Must stay longer than `CLICK_SETTLING_FRAMES`. A press on the continue button that also counts
// as a click anywhere is checked after 5 frames, when the flag held for 10 frames is still set, so
// the step is not advanced twice.
constexpr int CONTINUE_DEBOUNCE_FRAMES = 10;

}  // namespace

VQ_REGISTER(IntroController);

void IntroController::Describe(Fields& fields) {
    VQ_REQUIRED(fields, introConfiguration, robot, clickAnywhereDetector, quickSettingsButton, clickToContinueButton);
    VQ_REQUIRED(fields, uiContainer2D, inputNameTemplate, inputSkillTemplate, inputInterestsTemplate);
    VQ_REQUIRED(fields, inputMotivationTemplate, inputAmbitionTemplate, askForNotificationPermissionIntroUI);
    VQ_REQUIRED(fields, floatingDisplayContainer, floatingDisplayTemplate, microphoneWait);
    fields.SetMissingText("RobotIntroController is missing required references");
}

void IntroController::Created() {
    robot->Self()->SetLayerRecursively(Layers::Index("ForegroundCharacter"));

    SpeechSynthesisController& voice = *robot->GetSpeechSynthesisController();
    // The robot's voice events are passed on as class-wide events, so listeners need no reference
    // to this particular robot.
    Listen(voice.OnSpeechPlaybackStarted,
           [](const SpeechPlaybackInfo& line) { OnRobotStartSpeaking.Raise(line.Text); });
    Listen(voice.OnSpeechSpeakWord, [](const WordSpeakInfo& word) { OnRobotSpeakWord.Raise(word); });
    Listen(voice.OnSpeechPlaybackFinished, [] { OnRobotFinishSpeaking.Raise(); });

    Listen(clickAnywhereDetector->OnClickAnywhere, [this](const ClickAnywhereDetector::ClickEventArgs& click) {
        // A longer press, such as 1.5 s, does not count as a click; one of exactly 1 s still does.
        if (click.Duration <= LONGEST_CLICK_SECONDS) HandleClickAnywhere();
    });
    Listen(clickToContinueButton->OnButtonClicked, &IntroController::HandleClickToContinueClicked);
}

void IntroController::BeginIntroOne(const StartIntroResponseDto& startIntroDto) {
    _currentIntro = IntroType::Part1;
    ResetContextVariables(startIntroDto);
    // Has to follow the reset, which replaces the whole map. Without a name the variable stays
    // unset until `SetPlayerName` fills it.
    if (const auto& name = startIntroDto.Profile.PlayerName) _contextVariables["playerName"] = *name;
    ConfigureIntroOne(startIntroDto);
    BeamInAndTalk(PART_ONE_PAUSE);
}

void IntroController::BeginIntroTwo(const StartIntroResponseDto& startIntroDto) {
    _currentIntro = IntroType::Part2;
    _motivation = startIntroDto.ExistingMotivation;
    _ambition = startIntroDto.ExistingAmbition;
    ResetContextVariables(startIntroDto);
    _contextVariables["playerName"] = startIntroDto.Profile.PlayerName.value_or("Anonymous");
    // Figures from the first session are optional, and a missing one leaves its variable out
    // instead of setting it to zero.
    if (const auto words = startIntroDto.WordsUsedInFirstSession)
        _contextVariables["wordsUsed"] = std::to_string(*words);
    if (const auto seconds = startIntroDto.SecondsSpokenInFirstSession)
        _contextVariables["secondsSpoken"] = std::to_string(*seconds);
    ConfigureIntroTwo(startIntroDto);
    BeamInAndTalk(PART_TWO_PAUSE);
}

void IntroController::ResetContextVariables(const StartIntroResponseDto& startIntroDto) {
    const std::string language = TextFormatHelper::GetLanguageNameLocalized(
        startIntroDto.City.Language.ShortName, startIntroDto.Profile.SelectedOriginLanguage);
    // Falls back to the city's plain name when no localized one was sent.
    _contextVariables = {{"cityName", startIntroDto.CityNameLocalized.value_or(startIntroDto.City.Name)},
                         {"targetLanguageName", language}};
}

// The queue owns the step, and the returned reference only points at it. It stays valid while the
// vector grows, because only the `unique_ptr` moves and not the step itself.
template <class Step, class... Arguments>
Ref<Step> IntroController::AddStep(Arguments... arguments) {
    auto step = std::make_unique<Step>(this, std::move(arguments)...);
    const Ref<Step> added = step.get();
    _introSteps.push_back(std::move(step));
    return added;
}

Ref<RobotSpeakTextIntroStep> IntroController::AddLine(RobotSpeakTextIntroStep::Line line) {
    return AddStep<RobotSpeakTextIntroStep>(std::move(line));
}

// Queues two steps, the spoken question and then the input, and creates the screen for the input
// right away. What comes back is the spoken line, so that a caller can still change its text
// before it is played.
template <class Step>
Ref<RobotSpeakTextIntroStep> IntroController::AddQuestion(std::string localizationKey, Ref<Object> screenTemplate) {
    const auto question = AddLine({.localizationKey = std::move(localizationKey), .autoEndStep = true});
    Instantiate(screenTemplate, uiContainer2D);
    AddStep<Step>();
    return question;
}

// The length of the queue depends on what is known. A stranger without any answers gets 9 steps:
// the greeting, two each for name, skill and interests, the restated goal and the last line.
// Asking for the notification permission makes it 10. A learner with name, skill and interests on
// record hears just the greeting and the last line, plus the permission step if it applies.
void IntroController::ConfigureIntroOne(const StartIntroResponseDto& startIntroDto) {
    // A missing name and an empty one count the same.
    const bool isStranger = startIntroDto.Profile.PlayerName.value_or("").empty();
    AddLine({.localizationKey = isStranger ? "intro.dialogue.greeting" : "intro.dialogue.repeat.greeting"});
    if (isStranger) AddQuestion<InputNameIntroStep>("intro.dialogue.ask-name", inputNameTemplate);

    if (!startIntroDto.ExistingSkillSelfAssessment) {
        const char* key = isStranger ? "intro.dialogue.ask-language-skill" : "intro.dialogue.repeat.ask-language-skill";
        AddQuestion<InputLanguageSkillIntroStep>(key, inputSkillTemplate);
        // This line is replaced once the skill is chosen; the reference is kept for
        // `SetInitialLanguageSkill`.
        _restateGoalStep = AddLine({.localizationKey = "intro.dialogue.restate-goal"});
    }
    if (startIntroDto.ExistingInterests.empty()) {
        AddQuestion<InputInterestsIntroStep>("intro.dialogue.ask-interests", inputInterestsTemplate);
        // The screen exists only once `AddQuestion` has created it, so the interests cannot be
        // handed over earlier.
        uiContainer2D->FindInChildren<InputInterestsUI>()->Initialize(startIntroDto.SelectableInterests);
    }

    const NotificationManager& notifications = *GameManager::Instance->NotificationManager;
    const char* lastKey = "intro.dialogue.part1.talk-to-neighbour";
    // The last line is the same either way; it turns into a question only if permission is missing
    // and can still be requested.
    if (!notifications.HasNotificationPermission() && notifications.CanRequestNotificationPermission()) {
        AddQuestion<AskForNotificationPermissionStep>(lastKey, askForNotificationPermissionIntroUI);
    } else {
        AddLine({.localizationKey = lastKey});
    }
}

// Expects the context variables to be set, as the floating display takes the language name from
// them. The ambition question and the confirming line are queued without text, since their wording
// depends on the motivation, which may only be learned while the intro is running.
void IntroController::ConfigureIntroTwo(const StartIntroResponseDto& startIntroDto) {
    const auto& motivation = startIntroDto.ExistingMotivation;
    const auto& ambition = startIntroDto.ExistingAmbition;
    Instantiate(floatingDisplayTemplate, floatingDisplayContainer)
        ->Initialize(startIntroDto, _contextVariables["targetLanguageName"]);

    if (!motivation && !ambition) AddLine({.localizationKey = "intro.dialogue.part2.affirm"});
    if (!motivation)
        AddQuestion<InputLanguageMotivationIntroStep>("intro.dialogue.part2.askForMotivation", inputMotivationTemplate);
    if (!ambition) _askForAmbitionStep = AddQuestion<InputLanguageAmbitionIntroStep>({}, inputAmbitionTemplate);
    _confirmAmbitionStep = AddLine({.onBegin = [] { OnGraphRequested.Raise(); }});
    _finalCtaStep = AddLine({.localizationKey = "intro.dialogue.part2.closing"});

    // With a known motivation no question is queued to supply it, so the open lines are filled in
    // here. Both steps must have been added by now, or they would be skipped.
    if (motivation) UpdateIntroStepsBasedOnMotivation(*motivation);
}

// Serves a motivation known from the start as well as one just chosen. The checks matter because
// the ambition question is absent when the ambition is already known.
void IntroController::UpdateIntroStepsBasedOnMotivation(LearningMotivation motivation) {
    if (_askForAmbitionStep) {
        const std::string key = introConfiguration->GetDialogueConfirmMotivationLocalizationKey(motivation);
        // Two localized texts are joined into one line, so the finished text is set here, where
        // the confirming line below needs only a key.
        _askForAmbitionStep->SetTextToSpeak(Localizor::Text("Tutorial", key) + " " +
                                            Localizor::Text("Tutorial", "intro.dialogue.part2.askForAmbition"));
    }
    if (_confirmAmbitionStep) {
        _confirmAmbitionStep->SetTextToSpeakLocalizationKey(
            introConfiguration->GetDialogueConfirmAmbitionLocalizationKey(motivation));
    }
}

// The pause is waited twice, before the robot appears and again before it talks. Part one
// therefore shows the robot after 1 s and speaks after 2 s; part two after 1.25 s and 2.5 s.
Task<> IntroController::BeamInAndTalk(float pauseSeconds) {
    co_await Seconds(pauseSeconds);
    Robot::TriggerTeleportIn();
    OnRobotTeleportIn.Raise();
    co_await Seconds(pauseSeconds);
    PlayNextStep();
}

// With three steps, the calls play indexes 0, 1 and 2, and the fourth call ends the intro.
void IntroController::PlayNextStep() {
    if (_nextStepIndex == _introSteps.size()) return EndIntro();
    // The index moves on before the step begins, so a step that asks for the next one while still
    // beginning gets its successor and not itself.
    _currentStep = _introSteps[_nextStepIndex++].get();
    _currentStep->BeginStep();
}

void IntroController::EndIntro() {
    if (_currentIntro == IntroType::Part1) {
        GameManager::Instance->IntroStateOne->StartFirstConversation();
    } else {
        GameManager::Instance->IntroStateTwo->FinishIntro();
    }
}

void IntroController::ShowMicrophoneWait(bool shown) {
    shown ? microphoneWait->AnimateIn() : microphoneWait->AnimateOut();
}

void IntroController::TeleportOutRobot() {
    Robot::TriggerTeleportOut();
    OnRobotTeleportOut.Raise();
}

void IntroController::SetPlayerName(const std::string& name) {
    // Updated along with the state, so the variable holds the name just entered and not an earlier
    // one.
    _contextVariables["playerName"] = name;
    GameManager::Instance->IntroStateOne->UpdatePlayerName(name);
}

void IntroController::SetInitialLanguageSkill(SkillSelfAssessment skill) {
    GameManager::Instance->IntroStateOne->SetInitialLanguageSkill(skill);
    // Null when the skill was already known, because no line restating the goal was queued then.
    if (_restateGoalStep)
        _restateGoalStep->SetTextToSpeakLocalizationKey(
            introConfiguration->GetDialogueRestateGoalLocalizationKey(skill));
}

void IntroController::SetInterests(const std::vector<IntroConfiguration::InterestOption>& interests) {
    _interests = interests;
    GameManager::Instance->IntroStateOne->SetInterests(interests);
}

void IntroController::SetLanguageMotivation(LearningMotivation motivation) {
    _motivation = motivation;
    GameManager::Instance->IntroStateTwo->SetLanguageMotivation(motivation);
    // The ambition question and the confirming line come later in the queue, so they get their
    // wording before their turn.
    UpdateIntroStepsBasedOnMotivation(motivation);
}

// Unlike the motivation, the ambition changes no queued line.
void IntroController::SetLanguageAmbition(LearningAmbition ambition) {
    _ambition = ambition;
    GameManager::Instance->IntroStateTwo->SetLanguageAmbition(ambition);
}

Task<> IntroController::HandleClickAnywhere() {
    co_await Frames(CLICK_SETTLING_FRAMES);
    // Checked after the wait and not before, so that a button pressed by the same click has had
    // time to set its state.
    if (quickSettingsButton->IsBlockingAnywhereClicks() || _recentlyClickedContinue) co_return;
    if (_currentStep) _currentStep->HandleClickAnywhere();
}

Task<> IntroController::HandleClickToContinueClicked() {
    // Further taps are dropped until the flag is cleared below, so a double tap skips one step and
    // not two.
    if (std::exchange(_recentlyClickedContinue, true)) co_return;
    if (_currentStep) _currentStep->HandleSkip();
    co_await Frames(CONTINUE_DEBOUNCE_FRAMES);
    _recentlyClickedContinue = false;
}

}  // namespace Velquor
