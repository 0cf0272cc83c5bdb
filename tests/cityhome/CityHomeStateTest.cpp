/*
 * Follows the city home through whole visits: entering, loading, serving held data, leaving,
 * failing and coming back. Tests listen to the static events of the state and count requests at
 * the replaced server, so they see both what the interface is told and what was really fetched.
 * Simulated time matters throughout, because data grows stale and replies can land after the visit
 * that asked for them has ended. The later tests look at the bottom bar, its log lines and the
 * language button, and at pieces that report missing parts.
 */
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "cityhome/CityHomeBottomButtonUI.h"
#include "cityhome/CityHomeBottomMenuUI.h"
#include "cityhome/CityHomeTest.h"
#include "cityhome/globe/SelectCityState.h"
#include "cityhome/widgets/CityHomeStreakIconUI.h"
#include "cityhome/widgets/OpenStreakPageButtonUI.h"
#include "engine/device/Console.h"
#include "profile/feedback/AdminMessageReceivedUI.h"
#include "profile/feedback/GiveFeedbackUI.h"
#include "services/NotificationManager.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* LEAGUE = "/gameMenu/cityHomeLeague";
constexpr const char* PROFILE = "/gameMenu/cityHomeProfileStats";

class CityHomeStateTest : public CityHomeTest {
protected:
    // Ends the visit without entering another state, so no other screen can react to what arrives
    // afterwards.
    void LeaveHome() { Home().OnLeaveState(); }
};

TEST_F(CityHomeStateTest, EnteringOpensOnlyTheMostUrgentPopup) {
    std::vector<std::string> opened;
    EnterHome();
    const auto record = [&](auto& event, std::string name) {
        // Removes the listeners already there before adding the recorder, so the event is noted
        // but no real popup opens and gets in the way of the next case.
        event.Clear();
        Listen(event, [&opened, name] { opened.push_back(name); });
    };
    record(CityHomeState::OnViewNotificationCharacterMessageClicked, "message");
    record(CityHomeState::OnViewSessionToContinue, "session");
    record(AdminMessageReceivedUI::OnShowAdminMessage, "admin");
    record(CityHomeState::OnShowAskForNotificationPermission, "permission");
    record(GiveFeedbackUI::RequestFeedback, "feedback");
    EditReply<CheckForFeedbackRequestResponseDto>("/gameMenu/checkForFeedbackRequest", [](auto& reply) {
        reply = {"request", FeedbackRequestType::Survey, RequestFeedbackContext{}};
    });

    // Read together, the cases give the order: a pushed message of this city, a pushed admin
    // message, an open session, an unread admin message, the permission question, then feedback.
    // The message for city 2 is passed over in favour of the session. The question is not put
    // again after it was asked once.
    const struct {
        std::string push;
        bool hasSession;
        std::vector<std::string> adminMessages;
        int timesAskedForPermission;
        std::string popup;
    } cases[] = {
        {R"({"notificationMessageUuid":"m","cityId":"1"})", true, {"a"}, 0, "message"},
        {R"({"adminMessageUuid":"a"})", true, {}, 0, "admin"},
        {R"({"notificationMessageUuid":"m","cityId":"2"})", true, {"a"}, 0, "session"},
        {"", false, {"a", "b"}, 0, "admin"},
        {"", false, {}, 0, "permission"},
        {R"({"continueSessionUuid":"s","cityId":"1"})", false, {}, 1, "feedback"},
    };
    for (const auto& test : cases) {
        LeaveHome();
        if (!test.push.empty()) Console::Run("Push " + test.push);
        RunFor(1);
        Game().PreferencesManager->SetNotificationPermissionAskedCount(test.timesAskedForPermission);
        EditReply<Overview>(OVERVIEW, [test](Overview& overview) {
            // A session is only added here and not removed. The fourth case expects an admin
            // message, which a session would beat, so each edit has to start from a reply without
            // one.
            if (test.hasSession) overview.SessionToContinue = ContinueSessionInfoDto{};
            overview.UnreadAdminMessagesInfo =
                UnreadAdminMessagesInfoDto{.UnreadAdminMessageUuIds = test.adminMessages};
        });
        EnterHome();
        // The exchange empties the list for the next case, and the exact match also fails if a
        // second popup opens.
        EXPECT_THAT(std::exchange(opened, {}), ElementsAre(test.popup));
        // A push is used up by the entry that handles it, even the one for another city. The push
        // to continue a session stays, as the overview of that case holds no session to continue.
        EXPECT_EQ(Game().NotificationManager->GetLatestOpenedNotification().has_value(), test.popup == "feedback");
    }
}

TEST_F(CityHomeStateTest, HeldDataIsServedUntilItIsStale) {
    EnterHome();
    int answers = 0;
    Listen(CityHomeState::OnLoadLeagueDataComplete, [&] { ++answers; });
    // Counts requests, not answers: the event is raised for held data too, so waiting for it works
    // in both cases and the count tells whether the server was asked.
    const auto requestsAfter = [&](double seconds) {
        RunFor(seconds);
        const int before = answers;
        Home().RequestLeagueData(true);
        WaitUntil([&] { return answers > before; });
        return CallCount(LEAGUE);
    };
    const size_t first = requestsAfter(0);
    // The ages add up, since a served copy does not renew the data: after 4 seconds it is still
    // held, after 2 more it is about 6 seconds old and is fetched again.
    EXPECT_EQ(requestsAfter(4), first);
    EXPECT_EQ(requestsAfter(2), first + 1);
    Home().RequireLeagueDataRefresh();
    EXPECT_EQ(requestsAfter(0), first + 2);
    // With refreshing switched off, even data 10 seconds old is served without a request.
    Home().SetDataRefreshEnabled(false);
    EXPECT_EQ(requestsAfter(10), first + 2);
    Home().SetDataRefreshEnabled(true);

    // The steps above already took 16 seconds. At the first focus the overview is therefore about
    // 46 seconds old and is kept; at the second it is past 60 and is fetched again.
    for (const auto& [seconds, overviews] : {std::pair(30, 1u), std::pair(15, 2u)}) {
        RunFor(seconds);
        Home().OnApplicationFocus(true);
        RunFor(1);
        EXPECT_EQ(CallCount(OVERVIEW), overviews);
    }
}

TEST_F(CityHomeStateTest, RepliesToAnEndedVisitAreDroppedAndBlockNothing) {
    EnterHome();
    std::vector<std::string> heard;
    Listen(CityHomeState::OnCityLoaded, [&] { heard.push_back("city"); });
    Listen(CityHomeState::OnLoadProfileDataComplete, [&] { heard.push_back("stats"); });
    Listen(ProfileManager::OnProfileLoaded, [&] { heard.push_back("profile"); });

    // Entering again, two requests for the same data and a reload are all under way when the visit
    // ends. The two requests share one call, and none of the replies may raise an event.
    Game().SwitchToState(Game().CityHomeState);
    Home().RequestProfileData(true);
    Home().RequestProfileData(true);
    const Task<> reload = Home().ReloadCityHomeOverviewData();
    LeaveHome();
    // Cleared after leaving, so a late overview that still stored its city would be noticed below.
    Game().PreferencesManager->ClearSelectedCityId();
    RunFor(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(CallCount(PROFILE), 1u);
    // The dropped reload has to complete, otherwise whoever awaits it would wait for ever.
    EXPECT_EQ(reload.Status(), TaskStatus::Completed);
    EXPECT_FALSE(Game().PreferencesManager->GetSelectedCityId());

    EnterHome();
    // The abandoned request must not count as still running, or this one would be swallowed and
    // "stats" would be absent from the list.
    Home().RequestProfileData(false);
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("profile", "city", "stats"));
}

// Locked levels are marked for meetings in both rounds, so the mark alone must not be enough. In
// the first round no unlocked level has it and nothing starts; in the second, level 102 is the one
// that fits.
TEST_F(CityHomeStateTest, AMeetingNeedsAnUnlockedPlaceToMeet) {
    Refuse("/session/start");
    for (const bool hasPlace : {false, true}) {
        EditReply<Overview>(OVERVIEW, [hasPlace](Overview& overview) {
            for (LevelGameDto& level : overview.LevelsGame)
                level.UseForMeetups = !*level.IsUnlocked || (hasPlace && level.Id == 102);
        });
        EnterHome();
        Home().HandleStartVornWithCharacterClicked({.CharacterUuid = "friend"});
        // Checked before any time passes: the cover has to come down with the click, and must stay
        // away when there is no place to go.
        EXPECT_EQ(IsCovered(), hasPlace);
    }
    RunFor(1);
    const auto sent = Sent<StartSessionV2Dto>("/session/start");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].LevelId, 102);
    EXPECT_EQ(sent[0].CharacterUuid, "friend");
}

TEST_F(CityHomeStateTest, AFailedStartLeadsBackToAHomeThatWorks) {
    Refuse("/session/start");
    EnterHome();
    // The second round shows that the first failure left the button usable; the reloaded overview
    // marks the return to the home.
    for (int attempt = 0; attempt < 2; ++attempt) {
        hand.Tap("CityHomeLevelSelectionUI.startVornButton");
        WaitFor(CityHomeState::OnLoadCityHomeOverviewComplete);
    }
    EXPECT_EQ(CallCount("/session/start"), 2u);
}

TEST_F(CityHomeStateTest, AHomeWhoseDataFailsLeadsToTheGlobeWhereTheCityCanBeChosenAgain) {
    std::vector<CityGameDto> cities;
    // Registered before the switch, because the list may be loaded as soon as the globe is
    // entered. The list is copied, so it can be used after the event is over.
    Listen(SelectCityState::OnLoadCitiesComplete, [&](const std::vector<CityGameDto>& list) { cities = list; });
    Refuse(OVERVIEW);
    Game().SwitchToState(Game().CityHomeState);
    WaitForState("SelectCityState");
    WaitUntil([&] { return !cities.empty(); });
    EXPECT_FALSE(IsCovered());

    // From here on the overview loads again, so choosing a city can lead back to a working home.
    tap->Restore(OVERVIEW);
    const auto city = std::ranges::find_if(cities, &CityGameDto::HasUnlockedFirstLevel);
    ASSERT_NE(city, cities.end());
    Game().SelectCityState->HandleCitySelected(*city);
    WaitFor(CityHomeState::OnLoadCityHomeOverviewComplete);
    RunFor(2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(CityHomeStateTest, TheBarKeepsItsTabThroughAReload) {
    using State = CityHomeBottomMenuUI::State;
    std::vector<State> states;
    Listen(CityHomeBottomMenuUI::OnBottomBarStateChanged, [&](State state) { states.push_back(state); });
    EnterHome();
    const Rect tab = ScreenTarget("HomeTab/Wrapper").Find().at(0).area;
    const Rect bar = ScreenTarget("BottomBar/Bar").Find().at(0).area;
    // Scales screen distances so that the bar is 112 units high, whatever the window size. The tab
    // then begins at 132, which is the bar's height plus a gap of 20.
    EXPECT_NEAR((tab.min.y - bar.min.y) / bar.size.y * 112, 112 + 20, 0.5);

    hand.Tap("LeagueTile");
    Await(Home().ReloadCityHomeOverviewData());
    RunFor(1);
    // The home's text is still out of sight after the reload, so the league tab was kept.
    EXPECT_FALSE(Sees("El parque"));
    hand.Tap("CityHomeBottomMenuUI.buttonHome");
    hand.Tap("TopRow/Language");
    // The reload adds no entry of its own; opening the language choice hides the bar.
    EXPECT_THAT(states, ElementsAre(State::Home, State::League, State::Home, State::Hidden));
}

// Only the home tab writes its fit to the log, and it names the bar's state before it shows.
TEST_F(CityHomeStateTest, OnlyTheHomeTabLogsItsFitAfterTheBarState) {
    EnterHome();
    hand.Tap("LeagueButton");
    hand.Tap("ProfileButton");
    RunFor(1);
    std::vector<std::string> lines;
    for (const LogEntry& entry : LogSoFar()) {
        const std::string& line = entry.message;
        // Lines of every tab pass this filter, so a fit logged by the league or profile tab would
        // break the exact list below.
        if (line.find("AdjustHeightToScreenAndBottomBar") != line.npos || line.find("BarStateChanged") != line.npos) {
            lines.push_back(entry.message);
        }
    }
    using testing::StartsWith;
    EXPECT_THAT(lines, ElementsAre("CityHomeExploreUI: OnBottomBarStateChanged: Home",
                                   "CityHomeExploreUI: AdjustHeightToScreenAndBottomBar",
                                   StartsWith("CityHomeExploreUI: AdjustHeightToScreenAndBottomBar: distance: "),
                                   "CityHomeExploreUI: OnBottomBarStateChanged: League",
                                   "CityHomeExploreUI: OnBottomBarStateChanged: Profile"));
}

TEST_F(CityHomeStateTest, ACityWithoutAFlagShowsItsLanguageAlone) {
    EnterHome();
    // Shows that the flag is normally visible, so its absence later comes from the unknown city
    // key.
    EXPECT_TRUE(Shows("TopRow/Language/Flag"));

    Overview overview = *Home().GetLatestCityHomeOverviewData();
    overview.SelectedCity.Key = "atlantis";
    overview.SelectedLanguage.NativeName = "Atlante";
    CityHomeState::OnLoadCityHomeOverviewComplete.Raise(overview);
    EXPECT_TRUE(Sees("Atlante"));
    EXPECT_FALSE(Shows("TopRow/Language/Flag"));
}

TEST_F(CityHomeStateTest, AHomePieceWithoutItsPartsSaysWhatItLacks) {
    const struct {
        void (*add)(Object&);
        const char* error;
    } cases[] = {
        {[](Object& object) { object.Add<CityHomeBottomMenuUI>(); },
         "CityHomeBottomMenuUI cannot find required components"},
        {[](Object&) { Instantiate("ui/FadePanel")->Add<CityHomeBottomMenuUI>(); },
         "CityHomeBottomMenuUI cannot find required references"},
        {[](Object& object) { object.Add<CityHomeBottomButtonUI>(); },
         "CityHomeBottomButtonUI cannot find required references"},
        {[](Object& object) { object.Add<CityHomeStreakIconUI>(); },
         "CityHomeStreakIconUI cannot find required components"},
        {[](Object& object) { object.Add<OpenStreakPageButtonUI>(); },
         "OpenStreakPageButtonUI is missing required components"},
    };
    for (const auto& test : cases) {
        ExpectError(test.error);
        test.add(*Object::Create("Bare"));
        // Counted right after the component is added, with no frame in between: the error must
        // come at once, and only once.
        EXPECT_EQ(CountInLog(test.error), 1) << test.error;
    }
}

// The notice's own parts are all there; only the popup beside them is not.
TEST_F(CityHomeStateTest, TheEarlyAccessNoticeWithoutItsPopupSaysSo) {
    const char* error = "EarlyAccessInfoUI cannot find required references";
    ExpectError(error);
    WriteAsset("templates/BareNotice.xml", R"(<Object name="BareNotice">
          <EarlyAccessInfoUI confirmButton="#Confirm" earlyAccessImage="#Picture"/>
          <Object name="Picture" template="badges/StaticPicture" folder="pictures" file="early-access.png"
                  ImageFromUrlEnv.loadOnStart="false"/>
          <Object name="Confirm" template="ui/PrimaryButton" label="CityHome/EarlyAccess.Confirm"/>
        </Object>)");
    Show("BareNotice");
    EXPECT_EQ(CountInLog(error), 1);
}

}  // namespace
}  // namespace Velquor
