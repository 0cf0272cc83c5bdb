/*
 * Checks the league tab of the home screen: its previews, full tables, friend strip, time label,
 * result popup and refresh timing. Many tests skip the server and raise the league data event
 * themselves with made-up data, then read the rows that the listening views have built. Others
 * count or refuse the calls on record to see when the tab asks and what it keeps after a failure.
 * The home has to be entered and the tab opened before such an event, as the lists are looked up
 * among the live objects.
 */
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeTest.h"
#include "cityhome/leagues/CityHomeLeagueIndicatorUI.h"
#include "cityhome/leagues/LeagueDetailsUI.h"
#include "cityhome/leagues/LeagueDivisionTimeLeftUI.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/VirtualList.h"
#include "onboarding/tutorial/PulsatingHintEffect.h"
#include "progression/leagues/CityLeaguePlacementEntryUI.h"
#include "progression/leagues/GlobalLeaguePlacementEntryUI.h"
#include "progression/leagues/LeaguePlacementPreviewUI.h"
#include "progression/leagues/OpenInviteFriendsButtonUI.h"
#include "services/localization/LocalizationManager.h"
#include "support/app/Journal.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using LeagueData = GameMenuCityHomeLeagueResponseDto;

constexpr const char* LEAGUE = "/gameMenu/cityHomeLeague";
constexpr const char* MARK_REVIEWED = "/gameMenu/markCityLeagueParticipationAsReviewed";

// Adds made-up players, the raising of league data and a readable form of the rows to the home
// screen's fixture.
class LeagueTabTest : public CityHomeTest {
protected:
    void OpenTab() {
        hand.Tap("LeagueButton");
        RunFor(1);
    }

    /// Players "P0", "P1" and so on, in the order of their ranks.
    static std::vector<CityLeaguePlacement> Players(int count, int own) {
        std::vector<CityLeaguePlacement> players;
        for (int index = 0; index < count; ++index) {
            const std::string name = fmt::format("P{}", index);
            // The learner is recognised by the profile's uuid and not by the name, so the own row
            // keeps its "P" name. An own index of -1 matches nobody and gives a league without the
            // learner.
            const std::string uuid = index == own ? Game().PreferencesManager->GetActiveProfileUuid() : name;
            players.push_back({.Profile = {.Uuid = uuid, .PlayerName = name}, .Rank = index + 1});
        }
        return players;
    }

    void Announce(const LeagueData& data) {
        // Hands the data straight to the listeners, so a test decides what they get. The half
        // second lets the views finish their changes before they are read.
        CityHomeState::OnLoadLeagueDataComplete.Raise(data);
        RunFor(0.5);
    }

    /// The names in the rows, with a star for a highlight.
    static std::vector<std::string> Rows(const Component& list) {
        std::vector<std::string> names;
        // Gathers the rows that exist under the list at this moment, in the order of the objects.
        // For a virtual list those are the rows near the scroll position and not the whole table.
        for (const auto& row : list.FindAllInChildren<LeagueCellUI>()) {
            const bool isOwn = row->Self()->FindDeep("Highlight")->IsActive();
            names.push_back(row->Self()->FindDeep("Name")->Find<TextField>()->Text() + (isOwn ? "*" : ""));
        }
        return names;
    }
};

TEST_F(LeagueTabTest, ThePreviewShowsFourRowsAroundTheLearnerAndOffersMoreOnlyWhenThereAreMore) {
    EnterHome();
    OpenTab();
    const struct {
        int count;
        int own;
        // The window of four starts two rows above the learner and is pushed back inside the list.
        // For 5 of 10 it starts at 3; for 9 it would start at 7 but is held at 6; for 1 it would
        // start at -1 and is held at 0. Without a learner it starts at the top, and a shorter list
        // is shown whole.
        std::vector<std::string> rows;
    } cases[] = {{10, 5, {"P3", "P4", "P5*", "P6"}},
                 {10, 9, {"P6", "P7", "P8", "P9*"}},
                 {10, 1, {"P0", "P1*", "P2", "P3"}},
                 {5, -1, {"P0", "P1", "P2", "P3"}},
                 {4, 0, {"P0*", "P1", "P2", "P3"}},
                 {3, 2, {"P0", "P1", "P2*"}},
                 {0, -1, {}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", test.own, test.count));
        CityHomeState::OnLoadLeagueDataComplete.Raise({.CityLeaguePlacements = Players(test.count, test.own)});
        EXPECT_THAT(Rows(The<CityLeaguePlacementPreviewUI>()), ElementsAreArray(test.rows));
        RunFrames();
        // Four players fill the preview exactly, so the full table is offered from five on. Up to
        // four, the invitation takes its place, and the two never show together.
        EXPECT_EQ(Shows("CityLeague/ShowAll"), test.count > 4);
        EXPECT_EQ(Shows("CityLeague/Invite"), test.count <= 4);
    }
}

TEST_F(LeagueTabTest, CitiesAreMeasuredAgainstTheLeaderAndAnUnknownOneLosesOnlyItsFlag) {
    EnterHome();
    OpenTab();
    const auto barsFor = [&](std::vector<int> points) {
        LeagueData data;
        for (const int score : points)
            data.GlobalLeaguePlacements.push_back({.City = {.Key = "cairo"}, .Points = score});
        Announce(data);
        std::vector<float> widths;
        for (const auto& row : The<GlobalLeaguePlacementPreviewUI>().FindAllInChildren<LeagueCellUI>())
            widths.push_back(row->Self()->FindDeep("Bar")->Width());
        return widths;
    };
    // A bar is 220 wide for the highest score, wherever that stands in the list, and 50 of 100
    // gives 110. The score of 2 would give 4.4 and is raised to the least width of 10.
    EXPECT_THAT(barsFor({50, 100, 2}), ElementsAre(110, 220, 10));
    // Here the leader has no points either, so there is nothing to divide by, and both bars get
    // the least width.
    EXPECT_THAT(barsFor({0, 0}), ElementsAre(10, 10));

    // The expected error has to be announced before the data that causes it. It names the city by
    // its display name and not by its key.
    ExpectError("CityData not found for city: Atlantis");
    Announce({.GlobalLeaguePlacements = {{.City = {.Id = 9, .Key = "atlantis", .Name = "Atlantis"}},
                                         {.City = {.Id = 1, .Key = "madrid", .Name = "Madrid"}}}});
    // The unknown city keeps its row and its name, and the star shows that Madrid is still
    // highlighted as the learner's own.
    EXPECT_THAT(Rows(The<GlobalLeaguePlacementPreviewUI>()), ElementsAre("Atlantis", "Madrid*"));
}

TEST_F(LeagueTabTest, TheFullTableSortsByRankKeepsItsPlaceAndFollowsTheDataOnlyWhileOpen) {
    EnterHome();
    OpenTab();
    hand.Tap("CityLeague/ShowAll");
    RunFor(0.5);
    const Component& table = The<CityLeagueDetailsUI>();
    const Ref<VirtualList> list = table.FindInChildren<VirtualList>();

    Announce({.CityLeaguePlacements = Players(60, 0)});
    // Sixty rows make the table long enough to scroll this far. New data of the same length must
    // not throw the reader back to the top.
    list->SetScrollPosition(2000);
    Announce({.CityLeaguePlacements = Players(60, 0)});
    EXPECT_EQ(list->ScrollPosition(), 2000);
    // The learner leads the league, and that row is far above the scroll position, so none of the
    // rows built now may carry the highlight. A recycled row that kept it would be caught here.
    EXPECT_THAT(Rows(table), testing::Each(testing::Not(testing::EndsWith("*"))));

    auto players = Players(3, 2);
    // Now P0 and P2 share rank 3 and P1 has rank 2. P1 moves to the top, and the two equal ranks
    // keep the order in which they came.
    players[0].Rank = 3;
    Announce({.CityLeaguePlacements = players});
    EXPECT_THAT(Rows(table), ElementsAre("P1", "P0", "P2*"));

    hand.Tap("CityLeagueDetailsUI.closeButton");
    Announce({.CityLeaguePlacements = Players(5, 0)});
    // Five players were announced while the table was closed, and it still holds the three from
    // before.
    EXPECT_EQ(list->NumberOfCells(), 3);
    hand.Tap("CityLeague/ShowAll");
    RunFor(0.5);
    // Opening fills the table from the league data that the state holds, so the expected number is
    // read from there and not written as a constant.
    EXPECT_EQ(list->NumberOfCells(), std::ssize(Home().GetLatestLeagueData()->CityLeaguePlacements));
}

TEST_F(LeagueTabTest, TheInvitationEndsAStripOfAtMostTwoFriends) {
    EnterHome();
    OpenTab();
    // The invitation stands right behind the friends, and its cell number is therefore the number
    // of friends. With three there is no invitation, and the friends still all show.
    for (const size_t count : {3, 2, 0}) {
        Announce({.Friends = std::vector<ProfileFriendInfoDto>(count, {.PlayerName = "Friend"})});
        EXPECT_EQ(ScreenTarget::Text("Friend").Find().size(), count);
        EXPECT_EQ(Shows(fmt::format("InvitePromptCell_{}", count)), count <= 2);
    }
    int invitations = 0;
    Listen(OpenInviteFriendsButtonUI::OnOpenInviteFriendsClicked, [&] { ++invitations; });
    // The last round left the strip without friends, so the invitation is its first cell, number
    // 0.
    hand.Tap("InvitePromptCell_0");
    EXPECT_EQ(invitations, 1);
}

TEST_F(LeagueTabTest, AFriendsNameBoxFitsTheNameWithinItsTile) {
    EnterHome();
    OpenTab();
    const std::string shortName = "Ana";
    const std::string longName = "Maximiliano Bartolomé Ruiz";
    Announce({.Friends = {{.PlayerName = shortName}, {.PlayerName = longName}}});
    // The box takes its width from the laid-out text, so the layout gets two frames before it is
    // measured.
    RunFrames(2);
    for (const std::string& name : {shortName, longName}) {
        const Ref<Object> box = ScreenTarget::Text(name).Find().at(0).object;
        const float textWidth = box->Find<TextField>()->TextBounds().size.x;
        EXPECT_LE(box->Width(), 124) << name;
        // The text must fill its box to within 2 units, and the box is at most 124 wide. The short
        // name therefore gets a narrow box, and the long one has to shrink to fit.
        EXPECT_NEAR(textWidth, box->Width(), 2) << name;
    }
}

TEST_F(LeagueTabTest, TheTimeLeftRoundsHalvesToEvenAndPulsesNearTheEnd) {
    const Ref<LeagueDivisionTimeLeftUI> label = Show("leagues/TimeLeft")->Find<LeagueDivisionTimeLeftUI>();
    const struct {
        double hours;
        std::string text;
        // 60 hours are 2.5 days and 36 hours are 1.5, and both read as 2. The unit is chosen
        // before rounding, so 23.7 hours become "24 h" and not a day, and 0.995 hours, which are
        // 59.7 minutes, become "60 min". A time already past is held at 0. The label pulses at 24
        // hours but not yet at 26.4.
        bool pulses;
    } cases[] = {{60, "2\u00A0d left", false},  {36, "2\u00A0d left", false},   {26.4, "1\u00A0d left", false},
                 {24, "1\u00A0d left", true},   {23.7, "24\u00A0h left", true}, {0.995, "60\u00A0min left", true},
                 {-30, "0\u00A0min left", true}};
    for (const auto& test : cases) {
        const DateTime end = DateTime::UtcNow().AddHours(test.hours);
        label->Initialize(end.AddDays(-7), end);
        EXPECT_EQ(label->FindInChildren<TextField>()->Text(), test.text);
        EXPECT_EQ(label->FindInChildren<PulsatingHintEffect>()->IsEnabled(), test.pulses) << test.hours;
    }
}

TEST_F(LeagueTabTest, TheTabAsksAgainEveryFifteenSecondsWhileItShowsAndKeepsItsRowsWhenThatFails) {
    EnterHome();
    // The wait is longer than the fifteen seconds between two requests, so the first opening is
    // due to ask at once. The second opening follows too soon and adds no call.
    RunFor(20);
    const size_t before = CallCount(LEAGUE);
    OpenTab();
    hand.Tap("HomeButton");
    OpenTab();
    EXPECT_EQ(CallCount(LEAGUE), before + 1);

    Refuse(LEAGUE);
    // Thirty seconds hold two more requests. Both are refused, and neither a refusal nor the error
    // it shows may stop the timer.
    RunFor(30);
    EXPECT_EQ(CallCount(LEAGUE), before + 3);
    EXPECT_FALSE(shownErrors.empty());
    // The learner's row from the last good reply is still there after the failures.
    EXPECT_THAT(Rows(The<CityLeaguePlacementPreviewUI>()), testing::Contains("Alex*"));

    hand.Tap("HomeButton");
    // While another tab shows, the timer must not ask at all, however long that lasts.
    RunFor(40);
    EXPECT_EQ(CallCount(LEAGUE), before + 3);
}

TEST_F(LeagueTabTest, TheDotStaysAwayFromTheOpeningOfTheTabUntilAnOverviewOutsideIt) {
    // Each overview now reports an unreviewed result, so what differs between the steps below is
    // only whether the tab is open when the reply arrives.
    EditReply<Overview>(OVERVIEW, [](Overview& overview) { overview.HasUnreviewedCityLeagueParticipation = true; });
    EnterHome();
    EXPECT_TRUE(Shows("Unreviewed"));

    OpenTab();
    // A reply that comes in while the tab is open must not bring the dot back, not even once the
    // tab is left.
    Await(Home().ReloadCityHomeOverviewData());
    hand.Tap("HomeButton");
    RunFor(1);
    EXPECT_FALSE(Shows("Unreviewed"));

    Await(Home().ReloadCityHomeOverviewData());
    RunFor(1);
    EXPECT_TRUE(Shows("Unreviewed"));
}

TEST_F(LeagueTabTest, EachResultIsReviewedOnceAndASecondWaitsForTheFirstToClose) {
    EnterHome();
    const CityGameDto city{.IllustrationUrl = Home().GetLatestCityHomeOverviewData()->SelectedCity.IllustrationUrl};
    const auto announceResult = [&](std::string division, int rank) {
        Announce({.UnreadCityLeagueDivisionResult = {
                      {.City = city, .CityLeagueDivision = {.Uuid = division}, .Rank = rank}}});
    };
    announceResult("madrid:1", 7);
    // The first result is still open, so the second may neither replace it nor be marked as
    // reviewed yet.
    announceResult("madrid:2", 9);
    EXPECT_TRUE(Sees("#7"));

    hand.Tap("DivisionReview/Continue");
    // The first division comes again, as it would from a server reply made before the mark
    // arrived. It must not open a second time.
    announceResult("madrid:1", 7);
    EXPECT_FALSE(Shows("DivisionReview/Continue"));
    // The second result was not queued while the first was open. It shows once the data brings it
    // again.
    announceResult("madrid:2", 9);
    EXPECT_TRUE(Sees("#9"));
    // Exactly two marks, in the order of showing. The second is on record although its popup is
    // still open, so the mark does not wait for Continue.
    EXPECT_THAT(Sent<MarkLeagueDivisionAsReviewedDto>(MARK_REVIEWED),
                ElementsAre(testing::Field(&MarkLeagueDivisionAsReviewedDto::CityLeagueDivisionUuid, "madrid:1"),
                            testing::Field(&MarkLeagueDivisionAsReviewedDto::CityLeagueDivisionUuid, "madrid:2")));
}

// Each piece has its own parts; what it lacks is the popup or button beside them.
TEST_F(LeagueTabTest, ALeaguePieceWithoutItsPopupOrButtonSaysWhatItLacks) {
    // Each bare piece takes its parts from the complete template beside it, so the references that
    // are given can be resolved. What remains is the one thing the piece needs on its own object,
    // and its absence must be reported with the text given here.
    const RefusedTemplate cases[] = {
        {R"(<Object name="Bare">
              <CityLeagueDetailsUI closeButton="#Close" loadingContentUI="#Body" scroller="#Real" titleLabel="#Title"/>
              <Object name="Real" template="leagues/CityLeagueDetails"/>
            </Object>)",
         "CityLeagueDetailUI is missing required references"},
        {R"(<Object name="Bare">
              <GlobalLeagueDetailsUI closeButton="#Close" loadingContentUI="#Body" scroller="#Real"/>
              <Object name="Real" template="leagues/GlobalLeagueDetails"/>
            </Object>)",
         "GlobalLeagueDetailsUI is missing required references"},
        {R"(<Object name="Bare">
              <CityLeagueDivisionReviewUI cityIllustrationImage="#Illustration" cityIllustrationLoadingImage="#Sky"
                                          leagueNameText="#League" divisionNameText="#Division/Label"
                                          messageText="#Message" rankText="#Rank/Value" pointsText="#Points/Value"
                                          spokenText="#Spoken/Value" continueButton="#Continue"/>
              <Object name="Real" template="leagues/DivisionReview"/>
            </Object>)",
         "CityLeagueDivisionReviewUI is missing required references"},
        {R"(<Object name="Bare">
              <FollowProfileButtonUI buttonText="#Label" buttonBackground="."/>
              <Image/>
              <Object name="Label"><TextField/></Object>
            </Object>)",
         "FollowProfileButtonUI is missing required components"},
    };
    ExpectEachRefused(cases, [&](const std::string& name) { Show(name); });
}

}  // namespace

}  // namespace Velquor
