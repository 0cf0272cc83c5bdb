/*
 * Plays the intro through its screens with a simulated hand, against a local server that sits
 * behind a tap, and checks the robot's lines, the requests sent and the state reached. SetUp signs
 * in and collects the spoken lines; Enter clears them and starts one half of the intro. Part one
 * leads to the first conversation and part two to the city's home, while leaving or a failure
 * leads back to the choice of cities. Refusals, delays and edited replies are set on the tap
 * before Enter, so that the intro meets them on its way.
 */
#include "app/StateSwitchHelper.h"
#include "app/managers/LevelManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/core/Utf16.h"
#include "engine/text/TextField.h"
#include "onboarding/intro/IntroController.h"
#include "onboarding/intro/IntroStateOne.h"
#include "onboarding/intro/IntroStateTwo.h"
#include "onboarding/intro/steps/InputIntroSteps.h"
#include "services/NotificationManager.h"
#include "support/app/ConversationTest.h"
#include "support/app/Journal.h"
#include "ui/common/buttons/ButtonUI.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {
namespace {

using Texts = std::vector<std::string>;

constexpr int MADRID = 1;
// A spot away from the controls, so that a tap there counts only as a click on the talk.
constexpr Vec2 EMPTY_SKY(40, 800);

// Screens are found as copies of their template: "InputName" gives "InputName(Copy)/Sheet".
std::string Sheet(const std::string& screenTemplate) {
    return screenTemplate + "(Copy)/Sheet";
}

/// A new account, whose calls can be watched and refused.
class IntroTest : public ConversationTest {
protected:
    void SetUp() override {
        UseLocalServer();
        // The tap forwards to the server and its own address goes into the options. This comes
        // before StartManagers, so that the app talks to the tap and its calls can be counted,
        // delayed or refused.
        options.server = tap.emplace(server->Address()).Address();
        StartManagers();
        SignIn();
        Listen(IntroController::OnRobotStartSpeaking, [this](const std::string& line) { lines.push_back(line); });
    }

    // Clearing the lines first makes lines[0] the first line of the intro being entered, also when
    // a test enters several times. ASSERT_TRUE needs a function that returns void.
    void Enter(IntroType type) {
        lines.clear();
        ASSERT_TRUE(Await(StateSwitchHelper::StartIntro(&Game(), type, MADRID)).Success);
    }

    void See(const ScreenTarget& target) {
        WaitUntil([&] { return target.IsVisible(); });
    }

    /// Waits for the robot to finish a line, and goes on.
    void Continue() {
        See("ContinueTalk");
        hand.Tap("ContinueTalk");
        RunFor(0.3);
    }

    // Taps the choices in the order given, by their visible text, and then confirms. A choice
    // named twice is tapped twice, which tests use to check whether a second tap takes it back.
    void Answer(const std::string& screen, const Texts& choices) {
        See(Sheet(screen));
        for (const std::string& choice : choices) hand.Tap(ScreenTarget::Text(choice));
        hand.Tap(Sheet(screen) + "/Confirm");
    }

    void AnswerName(const std::string& name) {
        See(Sheet("InputName"));
        hand.Tap("InputNameUI.inputField");
        hand.Type(name);
        hand.Tap("InputNameUI.confirmButton");
    }

    void Exit() {
        hand.Tap("IntroQuickSettingsButtonUI.button");
        hand.Tap("QuickSettingsUI.exitButton");
        WaitForState("SelectCityState");
        // The state changes before the screen is ready, so this also waits for the space scene and
        // for the cover to go. Only then can a test enter the intro again.
        WaitUntil([] { return Game().LevelManager->IsSpaceSceneActive() && !IsCovered(); });
    }

    /// The backend then knows all of the first half's answers, but for the interests when none are given.
    void PretendAnswered(const Texts& interests = {"food"}) {
        // With the permission already granted, the talk goes through without the
        // AskForNotifications sheet, which the tests that call this never answer.
        Await(Game().NotificationManager->RequestNotificationPermission());
        // The edit runs when a later reply arrives, after this function has returned, so the
        // interests are captured by value.
        EditReply<StartIntroResponseDto>("/intro/start", [interests](StartIntroResponseDto& reply) {
            reply.Profile.PlayerName = "Sam";
            reply.ExistingSkillSelfAssessment = SkillSelfAssessment::Basic;
            reply.ExistingInterests = interests;
            reply.ExistingMotivation = LearningMotivation::Work;
            reply.ExistingAmbition = LearningAmbition::Regular;
        });
    }

    static TextField& Bubble() { return *Scenes::FindObject("SpeechBubble/Line")->Find<TextField>(); }
    // Both sides count UTF-16 units, in which 🌸 is two. Counting bytes or code points would make a
    // whole line look cut or overlong.
    static bool IsLineWhole() { return Bubble().MaxVisibleCharacters() == Utf16::Length(Bubble().Text()); }
    // Reads the button's state without tapping it. The sheet must already be on screen, so See
    // comes first.
    static bool CanConfirm(const std::string& screen) {
        return Scenes::FindObject(Sheet(screen))->FindDeep("Confirm")->Find<ButtonUI>()->IsInteractable();
    }

    Texts lines;
};

TEST_F(IntroTest, ANewcomersAnswersReachTheBackendAndLeadIntoTheFirstConversation) {
    Enter(IntroType::Part1);
    Continue();
    See(Sheet("InputName"));
    EXPECT_FALSE(CanConfirm("InputName"));
    // The leading space is kept on purpose: the spoken line then has two spaces before the name,
    // and the profile sent holds " Sam".
    AnswerName(" Sam");
    // A later choice replaces the earlier one, and tapping the chosen skill again does not clear
    // it, so Basic is what gets sent.
    Answer("InputSkill", {"I'm just starting", "I know a few words", "I know a few words"});
    // A second confirmation after the sheet's own must change nothing: one request is expected,
    // with Basic and not Intermediate.
    InputLanguageSkillIntroStep::ConfirmLanguageSkill(SkillSelfAssessment::Intermediate);
    Continue();

    See(Sheet("InputInterests"));
    hand.Tap(ScreenTarget::Text("Art"));
    // Interests toggle, unlike skills: the second tap takes "Art" back, which leaves nothing
    // chosen and the confirm button disabled.
    hand.Tap(ScreenTarget::Text("Art"));
    EXPECT_FALSE(CanConfirm("InputInterests"));
    Answer("InputInterests", {"Music", "Travel"});
    See(Sheet("AskForNotifications"));
    hand.Tap("Later");
    // "Later" has already answered the question, so this late consent is ignored and the
    // permission stays ungranted.
    AskForNotificationPermissionStep::RespondToRequest(true);
    WaitForState("SessionState");
    WaitUntil([] { return !Scenes::Find<IntroController>(); });

    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Nice to meet you,  Sam! How is your Spanish?");
    EXPECT_TRUE(lines[3].starts_with("That's a good start."));
    EXPECT_EQ(Sent<UpdateGameMenuProfileDto>("/gameMenu/profile").back().PlayerName, " Sam");
    const auto skills = Sent<SetInitialLanguageSkillDto>("/gameMenu/initialLanguageSkill");
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].SelfAssessment, SkillSelfAssessment::Basic);
    EXPECT_EQ(Sent<SetProfileInterestsDto>("/gameMenu/setProfileInterests").at(0).InterestKeys,
              Texts({"music", "travel"}));
    EXPECT_EQ(tap->Calls("/intro/finish").size(), 1u);
    EXPECT_FALSE(Game().NotificationManager->HasNotificationPermission());
    EXPECT_EQ(shownErrors, Texts());
}

// Each entry takes up where the last one stopped. The name is asked in the first two, the third
// greets Sam and goes on to the skill, and the fifth opens with the question about ambition
// because the motivation was stored in the fourth.
TEST_F(IntroTest, LeavingAtAnyQuestionKeepsTheAnswersSoFarAndNothingElse) {
    Enter(IntroType::Part1);
    Continue();
    See(Sheet("InputName"));
    Exit();
    // A step that is left has to let go of its listener, or the name confirmed in a later intro
    // would be handled by the abandoned step too.
    EXPECT_FALSE(InputNameIntroStep::OnConfirmInputName.HasListeners());

    Enter(IntroType::Part1);
    Continue();
    AnswerName("Sam");
    See(Sheet("InputSkill"));
    Exit();

    Enter(IntroType::Part1);
    Continue();
    Answer("InputSkill", {"I'm just starting"});
    EXPECT_EQ(lines[0], "Good to see you, Sam! Welcome to Madrid.");
    Continue();
    See(Sheet("InputInterests"));
    Exit();

    Enter(IntroType::Part2);
    Continue();
    Answer("InputMotivation", {"Work"});
    See(Sheet("InputAmbition"));
    Exit();

    Enter(IntroType::Part2);
    Answer("InputAmbition", {"10 min a day"});
    EXPECT_EQ(lines[0], "That will open doors! How long would you like to talk each day?");
    RunFor(1);
    EXPECT_EQ(Sent<SetLanguageAmbitionDto>("/gameMenu/setLanguageAmbition").size(), 1u);
    // Four of the five intros are left through Exit, and the fifth is answered, so four
    // cancellations are due.
    EXPECT_EQ(tap->Calls("/intro/cancel").size(), 4u);
}

TEST_F(IntroTest, AnAwkwardNameShowsAsTyped) {
    // Mixes what could upset the bubble: markup tags, right-to-left letters, an ampersand, a
    // placeholder in braces, an emoji outside the 16-bit range and 55 wide letters with no space
    // to break at.
    const std::string name = "<b>ليلى</b> <color=#FF0000>& {cityName} 🌸 " + std::string(55, 'W');
    Enter(IntroType::Part1);
    Continue();
    AnswerName(name);
    See(Sheet("InputSkill"));
    // The name must come out letter for letter: no tag taken as formatting and no {cityName}
    // filled in.
    EXPECT_EQ(Bubble().PlainText(), "Nice to meet you, " + name + "! How is your Spanish?");
    EXPECT_TRUE(IsLineWhole());
    RunFor(0.5);
    const Rect sheet = ScreenTarget(Sheet("InputSkill")).Find().at(0).area;
    // The long name makes the bubble tall, yet it must stay above the top edge of the answer
    // sheet, and its text must fit its own height with one unit to spare.
    EXPECT_GE(Scenes::FindObject("SpeechBubble")->WorldCorners()[0].y, sheet.Max().y);
    EXPECT_LE(Bubble().TextBounds().size.y, Bubble().Self()->Height() + 1);
    EXPECT_EQ(shownErrors, Texts());
}

TEST_F(IntroTest, AClickRevealsTheLineAndTheNextGoesOn) {
    PretendAnswered();
    Enter(IntroType::Part1);
    WaitFor(IntroController::OnRobotSpeakWord);
    // The text is revealed in step with the voice: at the first spoken word just the four
    // characters of "Good" are visible.
    EXPECT_EQ(Bubble().MaxVisibleCharacters(), Utf16::Length("Good"));
    // The first click only completes the line, so still one line has been spoken; the second click
    // brings the next.
    hand.TapAt(EMPTY_SKY);
    RunFor(0.2);
    EXPECT_TRUE(IsLineWhole());
    EXPECT_EQ(lines.size(), 1u);
    hand.TapAt(EMPTY_SKY);
    RunFor(0.8);
    EXPECT_EQ(lines.size(), 2u);

    // Neither a long press nor the clicks that work the settings count.
    See("ContinueTalk");
    hand.Press();
    RunFor(1.2);
    hand.Release();
    hand.Tap("IntroQuickSettingsButtonUI.button");
    hand.Tap("QuickSettingsUI.closeButton");
    RunFor(1);
    // With the answers known, part one has two lines, and going on from the second finishes the
    // intro. A call here would show that the long press or a settings click had counted.
    EXPECT_EQ(tap->Calls("/intro/finish").size(), 0u);
    Continue();
    WaitForState("SessionState");
}

// Without a voice there are no spoken words to pace the text, so each line must appear whole at
// once and the talk must still go on by tapping.
TEST_F(IntroTest, LinesThatCannotBeSpokenAreStillShown) {
    tap->Refuse("/speech/synthesis");
    ExpectError("Azure Voice Synthesis");
    ExpectError("Azure Synthesize result is null");
    Enter(IntroType::Part1);
    See("ContinueTalk");
    EXPECT_TRUE(Bubble().Text().starts_with("Hi there!"));
    EXPECT_TRUE(IsLineWhole());
    Continue();
    See(Sheet("InputName"));
    EXPECT_TRUE(Bubble().Text().ends_with("what should I call you?"));
    EXPECT_TRUE(IsLineWhole());
}

TEST_F(IntroTest, ATalkThatEndsBeforeTheInterestsAreStoredWaitsForThem) {
    // An empty list makes the intro ask for the interests, which the other answers would otherwise
    // let it skip.
    PretendAnswered({});
    tap->Delay("/gameMenu/setProfileInterests", 3);
    Enter(IntroType::Part1);
    Continue();
    Answer("InputInterests", {"Music"});
    Continue();
    // The character is drawn from the stored interests, so the draw may not go out while their
    // request is still held back, even though the talk is over.
    EXPECT_EQ(tap->Calls("/session/drawIdealFirstCharacter").size(), 0u);
    WaitForState("SessionState");
    EXPECT_EQ(shownErrors, Texts());
}

TEST_F(IntroTest, InterestsStoredAfterLeavingDrawNobody) {
    PretendAnswered({});
    tap->Delay("/gameMenu/setProfileInterests", 2);
    Enter(IntroType::Part1);
    Continue();
    Answer("InputInterests", {"Music"});
    // Called directly and not through the quick settings, so that the intro is left while the
    // interests are still on their way.
    Game().IntroStateOne->HandleExitButtonClicked();
    WaitForState("SelectCityState");
    // Leaves the delayed request time to go through, so that a draw wrongly started by its
    // completion would be seen.
    RunFor(8);
    // The single answer shows up as three calls while the delay of 2 is set.
    EXPECT_EQ(tap->Calls("/gameMenu/setProfileInterests").size(), 3u);
    EXPECT_EQ(tap->Calls("/session/drawIdealFirstCharacter").size(), 0u);
}

TEST_F(IntroTest, AFailureOnTheWayToTheFirstConversationLeadsBackToTheCities) {
    PretendAnswered();
    // Until the first conversation has begun, the city is no home: a start-up after any of these offers the cities.
    for (const char* path :
         {"/session/drawIdealFirstCharacter", "/intro/finish", "/session/start", "/session/drawMissions"}) {
        SCOPED_TRACE(path);
        Refuse(path);
        Enter(IntroType::Part1);
        Continue();
        Continue();
        WaitForState("SelectCityState");
        WaitUntil([] { return Game().LevelManager->IsSpaceSceneActive() && !IsCovered(); });
        EXPECT_EQ(Game().PreferencesManager->GetSelectedCityId(), std::nullopt);
        tap->Restore(path);
    }
    // The message appears twice over the four rounds, although the draw itself is refused in just
    // one of them.
    EXPECT_EQ(std::ranges::count(shownErrors, "Failed to draw ideal first character."), 2);
}

TEST_F(IntroTest, WithoutAMicrophoneTheIntroWaitsUnfinishedAndGoesOnOnceOneIsThere) {
    PretendAnswered();
    Microphone::SetSimulatedConnected(false);
    Enter(IntroType::Part1);
    Continue();
    Continue();
    const ScreenTarget notice = ScreenTarget::Text("There is no microphone. Connect one to talk.");
    See(notice);
    RunFor(20);
    EXPECT_TRUE(notice.IsVisible()) << "the screen keeps saying what the intro waits for";
    // The quick settings stay within reach.
    Exit();
    EXPECT_FALSE(notice.IsVisible());
    Microphone::SetSimulatedConnected(true);
    // The microphone returns after the intro was left. Had the wait outlived it, the first
    // conversation would start now and the state would change.
    RunFor(4);
    EXPECT_EQ(StateName(), "SelectCityState") << "a wait ends with its intro";

    Microphone::SetSimulatedConnected(false);
    Enter(IntroType::Part1);
    Continue();
    Continue();
    RunFor(10);
    EXPECT_EQ(StateName(), "IntroStateOne");
    EXPECT_TRUE(Scenes::Find<IntroController>());
    EXPECT_TRUE(tap->Calls("/intro/finish").empty()) << "the intro is not finished before its conversation";
    EXPECT_TRUE(tap->Calls("/session/start").empty());
    Microphone::SetSimulatedConnected(true);
    WaitForState("SessionState");
    WaitUntil([] { return !Scenes::Find<IntroController>(); });
    // One call covers both rounds: the abandoned intro never finished, and the resumed one
    // finished once.
    EXPECT_EQ(tap->Calls("/intro/finish").size(), 1u);
    EXPECT_FALSE(notice.IsVisible());
    EXPECT_EQ(shownErrors, Texts{});
}

TEST_F(IntroTest, ADrawCutShortByAnExpiredLoginLeavesTheSignInWithoutAnError) {
    PretendAnswered();
    tap->Refuse("/session/drawIdealFirstCharacter", 401);
    // The refresh fails as well, so the login cannot be renewed and the app falls back to the
    // sign-in. Nothing is tapped after Enter: the draw already goes out while the robot is
    // talking.
    tap->Refuse("/auth/refreshAccessToken", 401, ErrorDetailsDto::ERROR_TOKEN_EXPIRED_REGISTERED);
    Enter(IntroType::Part1);
    WaitForState("FirstStartState");
    RunFor(1);
    EXPECT_EQ(std::ranges::count(shownErrors, "Failed to draw ideal first character."), 0);
}

TEST_F(IntroTest, EnteringAgainInTheSameSceneStartsOverWithOneRobot) {
    Enter(IntroType::Part1);
    See("ContinueTalk");
    Enter(IntroType::Part1);
    Continue();
    See(Sheet("InputName"));
    EXPECT_EQ(Scenes::FindAll<IntroController>().size(), 1u);
    // Enter cleared the lines, so these are the greeting and the question for the name, each
    // spoken by one robot. A leftover controller would add its own.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(IntroTest, TheSecondHalfEndsAtHomeWhereTheRobotLingersBriefly) {
    PretendAnswered();
    // The reply names no city, so the id and key checked below must come from the intro itself.
    EditReply<FinishIntroResponseDto>("/intro/finish",
                                      [](auto& reply) { reply.ProfileGameDto.SelectedCityId.reset(); });
    Ref<CameraMobileTarget> target;
    Listen(IntroStateTwo::OnRobotGone, [&](Ref<CameraMobileTarget> next) { target = next; });

    Enter(IntroType::Part2);
    See(ScreenTarget::Text("10 min a day"));
    // The formula turns minutes a day into hours a year: 10 × 365 = 3650 minutes, and 3650 ÷ 60 is
    // about 60.8, shown as 61.
    See(ScreenTarget::Text("10 × 365 ÷ 60 ≈ 61"));
    Continue();
    Continue();
    WaitForState("CityHomeState");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("in any meeting."));
    EXPECT_EQ(Game().PreferencesManager->GetSelectedCityId(), MADRID);
    EXPECT_EQ(Game().PreferencesManager->GetSelectedCityKey(), "madrid");
    // The robot is still there on arrival and goes within the next 3.2 seconds, when OnRobotGone
    // hands over the target for the camera.
    EXPECT_TRUE(Scenes::Find<IntroController>());

    RunFor(3.2);
    EXPECT_FALSE(Scenes::Find<IntroController>());
    EXPECT_TRUE(target);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Intro Part Two Completed"), 1);

    constexpr std::string_view UNINITIALIZED = "IntroState must be initialized before you can switch to it";
    ExpectError(std::string(UNINITIALIZED));
    // A finished intro leaves its state uninitialized, so switching to it without StartIntro logs
    // an error.
    Game().SwitchToState(Game().IntroStateTwo);
    RunFrames();
    EXPECT_EQ(CountInLog(UNINITIALIZED), 1);
}

TEST_F(IntroTest, ALaterSceneKeepsItsCamera) {
    PretendAnswered();
    Listen(IntroStateTwo::OnRobotGone, [] { ADD_FAILURE() << "The camera was aimed anew"; });
    Enter(IntroType::Part2);
    Continue();
    Continue();
    WaitForState("CityHomeState");
    // The session starts while the robot still lingers. The four seconds that follow outlast its
    // stay, and its going must not aim the camera of a scene that has taken over.
    StartSession();
    RunFor(4);
    EXPECT_FALSE(Game().LevelManager->IsCityHomeSceneActive());
}

TEST_F(IntroTest, ARefusedFinishStoresNoCity) {
    PretendAnswered();
    Refuse("/intro/finish");
    Enter(IntroType::Part2);
    Continue();
    Continue();
    WaitForState("SelectCityState");
    // The city is stored only once the finish is accepted, so after the refusal there is still
    // none.
    EXPECT_EQ(Game().PreferencesManager->GetSelectedCityId(), std::nullopt);
}

}  // namespace
}  // namespace Velquor
