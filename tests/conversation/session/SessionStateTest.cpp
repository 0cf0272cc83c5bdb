/*
 * Follows a session through its states, from choosing a character and a mission to the
 * conversation, the summary and the way home or to the globe. The tests mostly call the session's
 * handlers directly and then wait for its events, measuring the time between them. The server tap
 * refuses, delays or lists calls, and edited replies bring about cases the fixture data lacks. The
 * order of the steps matters: replies, delays and expected errors are set up before the call that
 * meets them.
 */
#include "conversation/session/SessionState.h"

#include "app/managers/CameraManager.h"
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "conversation/ConversationManager.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/ChooseableCharacterController.h"
#include "conversation/stage/SpotController.h"
#include "conversation/stage/ViewController.h"
#include "engine/audio/capture/Microphone.h"
#include "records/feedback/SessionFeedback.h"
#include "services/localization/LocalizationManager.h"
#include "support/ScreenTarget.h"
#include "support/app/ConversationTest.h"
#include "support/app/Journal.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* DRAW_MISSIONS = "/session/drawMissions";
constexpr const char* DISCARD = "/session/discard";
constexpr const char* FINISH = "/session/finish";

class SessionStateTest : public ConversationTest {
protected:
    SessionStateTest() {
        // Offers replace each other while draws pile up, so an empty list of draws proves that no
        // missions were announced during the whole test.
        Listen(SessionState::OnChooseCharactersStart, [this](const auto& offered) { characters = offered; });
        Listen(SessionState::OnMissionsDrawn, [this](const auto& drawn) { draws.push_back(drawn); });
    }

    void StartChoosing() {
        StartSession();
        WaitFor(SessionState::OnChooseCharactersStart);
    }

    // Counts from the moment of the call, so calls made one after another measure stretches that
    // join up. The parameter is auto because the events differ in type.
    double SecondsUntil(auto& event) {
        const double start = Clock::RealTime();
        WaitFor(event);
        return Clock::RealTime() - start;
    }

    /// Of the paths that the session and the conversation call themselves.
    std::vector<std::string> CallsAmong(const std::set<std::string>& paths) const {
        // Keeps the order and the repeats of the calls, so a call made twice or too early shows up
        // in the comparison.
        std::vector<std::string> called;
        for (const ServerTap::Call& call : tap->Calls()) {
            if (paths.contains(call.path)) called.push_back(call.path);
        }
        return called;
    }

    // Refusing the path alone would let the client fetch a new token and try again. With the
    // refresh refused as well, only a new login is left.
    void RequireLoginOn(std::string path) {
        tap->Refuse(std::move(path), 401);
        tap->Refuse("/auth/refreshAccessToken", 401, ErrorDetailsDto::ERROR_TOKEN_EXPIRED_REGISTERED);
    }

    static SessionSummaryState& Summary() { return *Game().SessionSummaryState; }

    std::vector<SessionState::ChooseableCharacterInfo> characters;
    std::vector<SessionState::MissionsDrawnEventArgs> draws;
};

TEST_F(SessionStateTest, PlaysFromTheChoiceToTheSummaryByVoice) {
    StartChoosing();
    EXPECT_FALSE(IsCovered());
    Session().HandleCharacterSelected(characters.at(0));
    EXPECT_NEAR(SecondsUntil(SessionState::OnMissionsDrawn), 0.6, 0.05);

    // Refers into the draws, so it and the iterator below must be used before another draw makes
    // that vector grow.
    const auto& missions = draws.at(0).DrawMissionsResponseDto.AvailableMissions;
    const auto weather = std::ranges::find(missions, "weather", &MissionGameDto::Key);
    ASSERT_NE(weather, missions.end());
    Session().HandleMissionSelected(*weather);
    // Looks in just after the choice, when the view is not yet covered and nothing of the
    // conversation may show.
    RunFor(0.05);
    EXPECT_FALSE(ScreenTarget("Hud/Bookmarks").IsVisible()) << "The conversation shows before the view is covered";
    const double toActive = SecondsUntil(ConversationManager::OnActiveConversationChanged);
    EXPECT_TRUE(IsCovered());
    EXPECT_TRUE(ScreenTarget("Hud/Bookmarks").IsVisible());
    // The three parts make up the time since the mission was chosen. If the conversation became
    // active after 0.45 seconds, its start must follow about 1 second later. The middle part is
    // measured in a statement of its own, because two calls within one sum have no fixed order.
    EXPECT_NEAR(0.05 + toActive + SecondsUntil(Conversation().OnConversationStarted), 1.5, 0.05);
    EXPECT_THAT(Scenes::FindAll<ChooseableCharacterController>(), IsEmpty());
    // The field of view tells the stages apart: 70 while choosing a character, 45 at the missions
    // and 60 in the conversation.
    EXPECT_FLOAT_EQ(Game().CameraManager->GetFieldOfView(), 60);
    EXPECT_EQ(Sent<StartConversationV2Dto>("/conversation/start").at(0).SpotUuid, characters[0].Spot->GetUuid());

    // Grows along with the conversation and is compared in full at the end: three calls here, two
    // for each of the five answers and two for the finish make 15.
    std::vector<std::string> expected = {"/session/start", DRAW_MISSIONS, "/conversation/start"};
    for (const char* answer : {"Hace mucho calor.", "Nieva en invierno.", "La primavera, por las flores.",
                               "Leo un libro en casa.", "¡Hasta pronto!"}) {
        WaitForTurn();
        Say(answer);
        // The points come a second after the answer and the reaction a second after the points, so
        // the two waits must stay in this order.
        EXPECT_NEAR(SecondsUntil(Conversation().OnPointsEarned), 1, 0.05) << answer;
        EXPECT_NEAR(SecondsUntil(Conversation().OnReactToSpeak), 1, 0.05) << answer;
        expected.insert(expected.end(), {"/conversation/speak", "/conversation/reactToSpeak"});
    }
    WaitFor(Conversation().OnConversationWillPrepareFinish);
    EXPECT_NEAR(SecondsUntil(Conversation().OnConversationPrepareFinish), 0.6, 0.05);

    // Read before the finish, as the duration sent later includes part of the way out. With 40
    // here, the request may say 41 or 42.
    const int seconds = Session().GetCurrentSessionDurationSeconds();
    Conversation().FinishConversation();
    EXPECT_NEAR(SecondsUntil(SessionSummaryState::OnSessionSummaryStarted), 1.8, 0.1);
    EXPECT_NEAR(SecondsUntil(SessionSummaryState::OnShowSessionSummary), 0.8, 0.1);
    EXPECT_EQ(StateName(), "SessionSummaryState");
    EXPECT_FALSE(IsCovered());
    EXPECT_FALSE(Game().ConversationManager->ActiveConversation);
    EXPECT_FALSE(characters[0].Spot->IsUsedForConversation());
    EXPECT_NEAR(Sent<FinishSessionDto>(FINISH).at(0).DurationSeconds, seconds + 1.5, 1);

    expected.insert(expected.end(), {"/session/getSessionRelationshipChange", FINISH});
    // The expected paths also serve as the filter. The speech analysis is not among them and is
    // only counted, which leaves its place between the other calls open.
    EXPECT_EQ(CallsAmong({expected.begin(), expected.end()}), expected);
    EXPECT_THAT(tap->Calls("/conversation/getSpeechAnalysis"), SizeIs(5));
    EXPECT_THAT(shownErrors, IsEmpty());
}

TEST_F(SessionStateTest, GoingBackDropsADrawAndKeepsEachCharactersFirstCounter) {
    // Makes the counter in a reply differ from the 0 of a first request, so the requests show
    // whether it was taken over.
    EditReply<DrawMissionsResponseDto>(DRAW_MISSIONS, [](auto& reply) { reply.ReRollCounter += 7; });
    StartChoosing();
    Session().HandleCharacterSelected(characters.at(1));
    // Half of the 0.6 seconds that a draw takes, so the way back comes while the draw is still
    // under way.
    RunFor(0.3);
    Session().HandleBackFromChooseMission();
    // No character is chosen any more, so this choice must be ignored. The missing start call at
    // the end of the test confirms it.
    Session().HandleMissionSelected({.Id = 3});
    RunFor(1);
    EXPECT_THAT(draws, IsEmpty());
    EXPECT_FLOAT_EQ(Game().CameraManager->GetFieldOfView(), 70);

    for (int visit = 0; visit < 3; ++visit) {
        Session().HandleCharacterSelected(characters[0]);
        // Comes while the first character's missions are being drawn and must not take their
        // place.
        Session().HandleCharacterSelected(characters[1]);
        WaitFor(SessionState::OnMissionsDrawn);
        EXPECT_EQ(draws.back().CharacterInfo.Spot, characters[0].Spot);
        Session().HandleBackFromChooseMission();
    }
    std::vector<int> counters;
    for (const auto& request : Sent<DrawMissionsDto>(DRAW_MISSIONS)) counters.push_back(request.ReRollCounter);
    // The first 0 belongs to the dropped draw for the second character. The other three are the
    // visits to the first character: 0 at first, then the 7 from the first reply, and the same 7
    // again on the third visit.
    EXPECT_THAT(counters, ElementsAre(0, 0, 7, 7));
    EXPECT_THAT(tap->Calls("/conversation/start"), IsEmpty());
}

TEST_F(SessionStateTest, RedrawReplacesTheCharactersAndAFailedOneGoesHome) {
    StartChoosing();
    // A copy, since the next offer overwrites the member.
    const auto before = characters;
    Session().HandleReDrawCharacters();
    // This second redraw and the selection after it both fall into the redraw already running,
    // which must carry on to a new offer.
    Session().HandleReDrawCharacters();
    Session().HandleCharacterSelected(before.at(0));
    WaitFor(SessionState::OnChooseCharactersStart);
    // The reference turns false once its object is destroyed, so the old characters have left the
    // scene.
    EXPECT_FALSE(before[0].CharacterSceneObject);
    EXPECT_THAT(Scenes::FindAll<ChooseableCharacterController>(), SizeIs(characters.size()));
    EXPECT_THAT(tap->Calls("/session/draw"), SizeIs(1));
    EXPECT_FALSE(IsCovered());

    // Refused only now, because the first redraw had to succeed.
    Refuse("/session/drawCharacters");
    Session().HandleReDrawCharacters();
    WaitForState("CityHomeState");
    EXPECT_THAT(tap->Calls(DISCARD), IsEmpty());
}

TEST_F(SessionStateTest, PreselectedCharacterLeadsStraightToTheMissions) {
    EditReply<StartSessionV2ResponseDto>("/session/start", [](auto& reply) { reply.ChosenCharacterUuid = "any"; });
    StartSession();
    WaitFor(SessionState::OnMissionsDrawn);
    // The choice is skipped altogether, so no offer was ever announced.
    EXPECT_THAT(characters, IsEmpty());
    EXPECT_FALSE(IsCovered());
    EXPECT_FLOAT_EQ(Game().CameraManager->GetFieldOfView(), 45);
}

TEST_F(SessionStateTest, NotificationSessionTakesTheFirstMission) {
    EditReply<StartSessionV2ResponseDto>("/session/start", [](auto& reply) {
        // With both fields set, the session also skips the draw and takes a mission by itself.
        reply.ChosenCharacterUuid = reply.NotificationCharacterMessageUuid = "any";
    });
    // Only a chosen mission prepares the camera for the conversation.
    Listen(SessionState::OnSpotChosen, [](const Ref<Spot>&) { Game().CameraManager->SetFieldOfView(50); });
    StartSession();
    WaitForTurn();
    EXPECT_THAT(draws, IsEmpty());
    // Still the 50 set by the listener. A 60 would mean that the camera had been prepared as for a
    // chosen mission.
    EXPECT_FLOAT_EQ(Game().CameraManager->GetFieldOfView(), 50);
    EXPECT_TRUE(Session().GetActiveMission());
    EXPECT_THAT(Scenes::FindAll<ChooseableCharacterController>(), IsEmpty());
}

TEST_F(SessionStateTest, IntroIsHeldAtItsOwnSpotAndIsLeftForTheGlobe) {
    StartSession({.LevelId = NEIGHBOURHOOD, .SpecialSessionKey = "intro"});
    WaitForTurn();
    EXPECT_EQ(Session().GetCurrentConversationSpot()->Key, "Introduction.1");
    Conversation().ExitConversation();
    // Leaving the introduction leads to the globe, where other sessions go to the city home.
    WaitForState("SelectCityState");
}

TEST_F(SessionStateTest, ContinuesAtTheStoredSpotWithTheStoredDuration) {
    // Has to be stored before the session is continued, which picks the duration up by the
    // session's uuid.
    Game().PreferencesManager->SetSessionDurationUuidAndDuration("open-session", 100);
    EnterConversation();
    EXPECT_THAT(Session().GetCurrentConversationSpot()->AllowedRoleKeys, testing::Contains("barista"));
    // The conversation is taken up again and not started anew.
    EXPECT_THAT(tap->Calls("/conversation/start"), IsEmpty());

    const int seconds = Session().GetCurrentSessionDurationSeconds();
    EXPECT_GT(seconds, 100);
    Session().OnApplicationPause(true);
    RunFor(5);
    Session().OnApplicationPause(false);
    // The 5 seconds of the pause don't count, so the value stays the same to the second.
    EXPECT_EQ(Session().GetCurrentSessionDurationSeconds(), seconds);
}

TEST_F(SessionStateTest, LeavingWithoutAnEndKeepsTheDurationUntilTheNextOpening) {
    Game().PreferencesManager->SetSessionDurationUuidAndDuration("open-session", 100);
    EnterConversation();
    // Switches the state directly, without finishing or exiting the conversation, and the duration
    // must survive that.
    Game().SwitchToState(Game().CityHomeState);
    EXPECT_GT(Session().GetCurrentSessionDurationSeconds(), 100);
}

TEST_F(SessionStateTest, LosingFocusDuringTheOpeningOnlyPostponesIt) {
    ContinueSession();
    // The opening is under way from here until the first turn, so the focus is lost in the middle
    // of it.
    WaitFor(SessionState::OnSpotChosen);
    FrameLoop::SetFocused(false);
    RunFor(10);
    FrameLoop::SetFocused(true);
    WaitForTurn();
    // A second call would mean that the opening began again when the focus returned.
    EXPECT_THAT(tap->Calls("/conversation/continue"), SizeIs(1));
}

TEST_F(SessionStateTest, LeavingDuringASlowDrawIgnoresItsOutcome) {
    StartChoosing();
    tap->Delay(DRAW_MISSIONS, 1);
    // Longer than the delay of the draw, so the missions arrive while the session is still waiting
    // for its discard and must be dropped.
    tap->Delay(DISCARD, 2);
    Session().HandleCharacterSelected(characters.at(0));
    Session().OnSessionExited();
    WaitForState("CityHomeState");
    EXPECT_THAT(draws, IsEmpty());
}

TEST_F(SessionStateTest, UnauthorisedDiscardLeavesTheLoginScreenAlone) {
    StartChoosing();
    // Set after the characters are offered, so that only the discard meets the refusal.
    RequireLoginOn(DISCARD);
    Session().OnSessionExited();
    // Leaves time for a late switch to the city home, which would replace the login screen.
    RunFor(3);
    EXPECT_EQ(StateName(), "FirstStartState");
}

TEST_F(SessionStateTest, SessionsThatCannotOpenGoHomeWithoutADiscard) {
    using Started = StartSessionV2ResponseDto;
    // The error is expected before the session starts, and the state that the session falls back
    // to is given by the caller. The two seconds after the switch give a repeated error time to
    // appear before the log is counted.
    const auto expectLeaving = [this](std::string error, std::string state, std::function<void(Started&)> edit) {
        SCOPED_TRACE(error);
        ExpectError(error);
        EditReply<Started>("/session/start", edit);
        StartSession();
        WaitForState(state);
        RunFor(2);
        EXPECT_EQ(CountInLog(error), 1);
    };
    const auto expectHome = [&](std::string error, std::function<void(Started&)> edit) {
        expectLeaving(std::move(error), "CityHomeState", std::move(edit));
    };
    expectHome("no characters", [](Started& reply) { reply.Characters.clear(); });
    // The missing scene also brings an error that names it, beside the one that is counted.
    ExpectError("Atlantis");
    expectHome("Failed to load scene.", [](Started& reply) { reply.Session.Level.StageScene = "Atlantis"; });

    // The introduction is taken up again from the globe.
    EditReply<DrawMissionsResponseDto>(DRAW_MISSIONS, [](auto& reply) { reply.Missions.clear(); });
    expectLeaving("No mission", "SelectCityState", [](Started& reply) { reply.Session.SpecialSessionKey = "intro"; });

    // Each stage gets one step further than the one before: no view controller, then no spot for a
    // character, then a spot but no view to see it from.
    const std::array<std::string, 3> stages[] = {
        {"Level_Gym", "<SpotController/>", "Could not find ViewController"},
        {"Level_Office", "<SpotController/><ViewController/>", "No character could be placed"},
        {"Level_Hospital", R"(<SpotController/><ViewController/><Object name="Spot" template="stage/Spot" uuid="a"/>)",
         "No view"}};
    // The stage without spots also logs this for the roles it cannot place.
    ExpectError("No available spots");
    for (const auto& [scene, stage, error] : stages) {
        WriteAsset("scenes/" + scene + ".xml",
                   R"(<Scene><Object name="Player" template="rigs/Player"/><Object name="Stage">)" + stage +
                       "</Object></Scene>");
        expectHome(error, [scene](Started& reply) { reply.Session.Level.StageScene = scene; });
    }
    EXPECT_THAT(tap->Calls(DISCARD), IsEmpty());
}

TEST_F(SessionStateTest, WithoutAMicrophoneTheSessionSaysSoInTheLearnersLanguageAndGoesBackAfterFourSeconds) {
    ExpectError("SessionState: Microphone permission denied");
    int opened = 0;
    Listen(SessionState::OnSessionStarted, [&](const auto&) { ++opened; });
    // Set once for both languages, since each pass must fail for the same reason.
    Microphone::SetSimulatedConnected(false);
    const std::pair<const char*, const char*> messages[] = {{"en", "There is no microphone. Connect one to talk."},
                                                            {"ar", "لا يوجد ميكروفون. وصِّل ميكروفونًا لتتحدث."}};
    for (const auto& [language, message] : messages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Await(Game().LocalizationManager->SetOriginLanguage(language)));
        StartSession();
        EXPECT_THAT(shownErrors, ElementsAre(message));
        // Together with the 0.2 seconds below this brackets the four seconds: still in the session
        // at 3.9, home at 4.1.
        RunFor(3.9);
        EXPECT_EQ(StateName(), "SessionState");
        RunFor(0.2);
        EXPECT_EQ(StateName(), "CityHomeState");
        // Without this the second language would find two messages where exactly one is expected.
        shownErrors.clear();
    }
    EXPECT_EQ(opened, 0);
    // One event for each of the two attempts.
    EXPECT_EQ(std::ranges::count(AnalyticsEvents(), "Microphone Permission Missing"), 2);
    EXPECT_THAT(tap->Calls(DISCARD), IsEmpty());
}

TEST_F(SessionStateTest, SlowSummaryShowsLoadingTakesFeedbackAndRestartsInPlace) {
    StartSession({.LevelId = NEIGHBOURHOOD, .SpecialSessionKey = "intro"});
    WaitForTurn();
    std::vector<bool> loading;
    Listen(SessionSummaryState::OnSessionSummaryLoadingChanged, [&](bool isLoading) { loading.push_back(isLoading); });
    // A slow finish is what makes the summary show that it is loading, first on and then off
    // again.
    tap->Delay(FINISH, 1);
    EnterSummary();
    EXPECT_THAT(loading, ElementsAre(true, false));
    EXPECT_TRUE(Summary().GetActiveView());

    // A comment needs a rating first and is otherwise rejected with an exception.
    EXPECT_THROW(Await(Summary().SendSessionFeedbackComment("Early")), std::logic_error);
    Summary().SendSessionFeedbackRating(1);
    WaitFor(SessionSummaryState::OnFeedbackCountReceived);
    Await(Summary().SendSessionFeedbackComment("Lovely"));
    // The first request carried the rating. The second must repeat it together with the comment.
    const auto comment = Sent<SendSessionFeedbackDto>("/sessionFeedback/send").at(1);
    EXPECT_EQ(comment.Rating, 1);
    EXPECT_EQ(comment.Comment, "Lovely");

    Summary().RestartLevel();
    // Comes after the restart has begun and must not divert it, so a new session opens three
    // seconds later.
    Summary().SwitchToCityHome();
    EXPECT_NEAR(SecondsUntil(SessionState::OnSessionStarted), 3, 0.1);
    WaitFor(SessionState::OnChooseCharactersStart);
    EXPECT_FALSE(IsCovered());
}

TEST_F(SessionStateTest, FailedFinishGoesHome) {
    EnterConversation();
    Refuse(FINISH);
    Session().FinishConversation();
    // The finish is already under way, so this exit must not add a discard or skip the summary
    // state.
    Session().OnSessionExited();
    WaitForState("SessionSummaryState");
    WaitForState("CityHomeState");
    EXPECT_THAT(tap->Calls(DISCARD), IsEmpty());
}

TEST_F(SessionStateTest, AnIntroductionWhoseFinishFailsIsTakenUpAgainFromTheGlobe) {
    // Turns the continued session into an introduction, the only difference from the test above
    // that matters for where it ends.
    EditReply<ContinueSessionResponseDto>("/session/continue",
                                          [](auto& reply) { reply.Session.SpecialSessionKey = "intro"; });
    EnterConversation();
    Refuse(FINISH);
    Session().FinishConversation();
    WaitForState("SessionSummaryState");
    // A failed finish leads back to the globe here and not to the city home.
    WaitForState("SelectCityState");
}

}  // namespace
}  // namespace Velquor
