/*
 * Checks the profile tab of the home screen: when it asks for its data, how it rounds, colours and
 * dates what it shows, and how its lists unfold. Some tests let the tab load from the server and
 * delay, edit or refuse the replies, while others raise the profile data event with their own
 * numbers. The history popup, the register prompt and the progress summary on the home tab are
 * covered too. Pieces are found by names below the profile view, and those further down the page
 * are scrolled into reach before they are tapped.
 */
#include "app/auth/AuthHelper.h"
#include "app/managers/PreferencesManager.h"
#include "app/managers/ProfileManager.h"
#include "cityhome/CityHomeTest.h"
#include "cityhome/profile/CityHomeProfileMissionEntryUI.h"
#include "cityhome/profile/CityHomeProfileRecentSessionsUI.h"
#include "cityhome/profile/CityHomeProfileUI.h"
#include "cityhome/profile/SessionEntryUI.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "profile/statistics/SessionHistoryListUI.h"
#include "services/localization/LocalizationManager.h"
#include "support/app/Journal.h"
#include "ui/common/animation/LoadingContentUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* STATS = "/gameMenu/cityHomeProfileStats";
constexpr const char* CHART = "/gameMenu/cityHomeProfileStatisticsForTime";
constexpr const char* HISTORY = "/gameMenu/cityHomeSessionHistory";

// Opening the tab includes entering the home, so a test sets up refusals, edited replies and
// preferences before that.
class ProfileTabTest : public CityHomeTest {
protected:
    void OpenTab() {
        EnterHome();
        Switch("ProfileButton");
    }

    void Switch(const char* button) {
        hand.Tap(button);
        RunFor(1);
    }

    /// The first object of each name below the one before it.
    static Ref<Object> Piece(std::initializer_list<std::string_view> names) {
        Ref<Object> object = The<CityHomeProfileUI>().Self();
        // Each name is searched below the object found before it. Only the last may be absent,
        // which gives null; an absent one earlier would leave nothing to search in.
        for (const std::string_view name : names) object = object->FindDeep(name);
        return object;
    }

    static std::string TextOf(Ref<Object> object) { return object->FindInChildren<TextField>()->Text(); }
    static bool IsLoading(Ref<Object> block) { return block->FindInChildren<LoadingContentUI>()->IsLoading(); }

    void ScrollAndTap(Ref<Object> target) {
        const Ref<Object> page = Piece({"Blocks"})->Find<ScrollView>()->Content();
        // Scrolls the page so that the target comes to lie 400 units below its top. A target at
        // -1000 on the page gives an offset of 600. The second that follows lets the page come to
        // rest, so the tap lands where the target really is.
        page->SetAnchoredY(-page->ToLocalPoint(target->Position()).y - 400);
        RunFor(1);
        hand.Tap(target);
    }

    void Publish(const ProfileStatsDto& stats) {
        // Goes to the listeners directly, without a request, so a test can publish several sets of
        // numbers one after the other.
        CityHomeState::OnLoadProfileDataComplete.Raise({stats});
        RunFor(0.5);
    }

    static SessionInfoGameDto SessionAt(DateTime time, int number = 1) {
        return {.SessionCounter = number,
                .LevelSceneName = "Level_Cafe",
                .MissionIconKey = "star",
                .CreatedAt = time.AsUtc()};
    }
};

TEST_F(ProfileTabTest, AsksAgainAtEachShowingUntilItHasItsData) {
    Refuse(STATS);
    Refuse(CHART);
    OpenTab();
    EXPECT_THAT(shownErrors, Contains("Error loading profile stats."));
    // A failed load leaves the blocks in their loading state instead of showing empty figures.
    EXPECT_TRUE(IsLoading(Piece({"FluencyCard"})));
    EXPECT_TRUE(IsLoading(Piece({"Statistics"})));

    tap->Restore(STATS);
    tap->Restore(CHART);
    // Shows the tab twice more. The first showing asks again because the load had failed, and the
    // second has its data and asks for nothing, which makes two calls for each path.
    for (const char* button : {"HomeButton", "ProfileButton", "HomeButton", "ProfileButton"}) Switch(button);
    EXPECT_EQ(CallCount(STATS), 2u);
    EXPECT_EQ(CallCount(CHART), 2u);
    EXPECT_FALSE(IsLoading(Piece({"FluencyCard"})));
    EXPECT_EQ(TextOf(Piece({"LearnerName"})), "Alex");
    EXPECT_EQ(TextOf(Piece({"SavedWords", "Total"})), "25");

    // A change of language rewrites the texts from the data already held, so the call count stays
    // at two.
    Await(Game().LocalizationManager->SetOriginLanguage("es"));
    EXPECT_EQ(TextOf(Piece({"RecentSessions", "ShowMore"})), "Ver las 20");
    EXPECT_EQ(CallCount(STATS), 2u);
}

TEST_F(ProfileTabTest, AChangeIsRoundedAndColouredByItsMeasure) {
    OpenTab();
    const struct {
        // A pointer to the member lets a single loop fill a different measure in each case, while
        // the others keep their defaults.
        ProfileStatsDto::StatInfo ProfileStatsDto::* measure;
        ProfileStatsDto::StatInfo stat;
        const char* owner;
        std::string text;
        bool isBetter = false;
    } cases[] = {
        {&ProfileStatsDto::ResponseDelay, {9, 8}, "Delay", "+12%", false},
        {&ProfileStatsDto::ResponseDelay, {7, 8}, "Delay", "-12%", true},
        {&ProfileStatsDto::SpeechRate, {110, 80}, "Rate", "+38%", true},
        {&ProfileStatsDto::FluencyRating, {0.629f, 0.5f}, "FluencyCard", "+12%", true},
        {&ProfileStatsDto::FluencyRating, {0.495f, 0.5f}, "FluencyCard", ""},
        {&ProfileStatsDto::UniqueWordsUsed, {10, 12.5f}, "Words", "-2", false},
        {&ProfileStatsDto::UniqueWordsUsed, {10, 0}, "Words", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.owner + test.text);
        ProfileStatsDto stats;
        stats.*test.measure = test.stat;
        Publish(stats);
        // One kind of block names its pill differently from the others, so the second name is
        // tried when the first is not found.
        const Ref<Object> rating = Piece({test.owner, "RatingChange"});
        const Ref<Object> pill = rating ? rating : Piece({test.owner, "Change"});
        ASSERT_EQ(pill->IsActive(), !test.text.empty());
        if (test.text.empty()) continue;
        EXPECT_EQ(TextOf(pill), test.text);
        const Color colour = pill->Find<Image>()->GetColor();
        // More green than red in the pill stands for an improvement, whichever way the number
        // moved.
        EXPECT_EQ(colour.g > colour.r, test.isBetter);
    }
}

TEST_F(ProfileTabTest, TheListsShowThreeRowsAndOfferMoreOnlyWhenThereAreMore) {
    OpenTab();
    const auto missionRows = [] {
        return Piece({"Missions"})->FindAllInChildren<CityHomeProfileMissionEntryUI>().size();
    };
    const Ref<Object> showMore = Piece({"Missions", "ShowMore"});
    const Ref<Object> showLess = Piece({"Missions", "ShowLess"});
    const Ref<Object> showHistory = Piece({"RecentSessions", "ShowMore"});
    const MissionGameDto mission{.Name = "Saluda", .IconKey = "star", .PlayerLevelProgressPercent = 45};

    // Empty statistics show the note for a list without missions and a total of 0, and do not
    // leave the block loading.
    Publish({});
    EXPECT_TRUE(Piece({"Missions", "Empty"})->IsActive());
    EXPECT_EQ(TextOf(Piece({"SavedWords", "Total"})), "0");

    // Three of each fill the lists exactly, so neither offers more. A progress of 45 percent fills
    // the bar to 0.45.
    Publish({.VornsTotal = 3, .MissionProgression = std::vector(3, mission)});
    EXPECT_FALSE(showMore->IsActive() || showHistory->IsActive() || Piece({"Missions", "Empty"})->IsActive());
    EXPECT_FLOAT_EQ(Piece({"Missions", "Mission(Copy)", "Fill"})->Find<Image>()->Fill(), 0.45f);

    // No recent sessions are sent here, yet the history is offered: the total of 4 decides, not
    // the number of rows.
    Publish({.VornsTotal = 4, .MissionProgression = std::vector(5, mission)});
    EXPECT_TRUE(showHistory->IsActive());
    EXPECT_EQ(missionRows(), 3u);
    const float foldedHeight = Piece({"Missions"})->Height();
    ScrollAndTap(showMore);
    EXPECT_EQ(missionRows(), 5u);
    EXPECT_FALSE(showMore->IsActive());
    EXPECT_GT(Piece({"Missions"})->Height(), foldedHeight);
    ScrollAndTap(showLess);
    // Folding back must give exactly the old height, or the blocks below would be left out of
    // place.
    EXPECT_EQ(Piece({"Missions"})->Height(), foldedHeight);
}

TEST_F(ProfileTabTest, ASessionIsDatedOnTheLearnersCalendar) {
    OpenTab();
    const struct {
        DateTime playedAt;
        int offset;
        const char* date;
    } cases[] = {{{2025, 4, 30, 23, 30}, 0, "04/30"},
                 {{2025, 4, 30, 23, 30}, 9, "05/01"},
                 {{2025, 1, 1, 3}, -8, "12/31/24"},
                 {{2024, 12, 31, 20}, 9, "01/01"}};
    for (const auto& test : cases) {
        // The offset is set before publishing, because the date is worked out when the row is
        // filled.
        Game().ProfileManager->Profile->TimeZoneOffset = test.offset;
        Publish({.VornsTotal = 1, .RecentSessions = {SessionAt(test.playedAt)}});
        EXPECT_EQ(TextOf(Piece({"Session(Copy)", "Date"})), test.date);
    }
}

TEST_F(ProfileTabTest, OnlyTheLatestIntervalIsShownAndItIsRemembered) {
    // The stored interval is set before the tab opens, so that the first request already uses it.
    Game().PreferencesManager->SetProfileStatsInterval(StatisticsTimeInterval::LastYear);
    OpenTab();
    const auto sessions = [] { return TextOf(Piece({"Totals", "Sessions", "Value"})); };
    EXPECT_EQ(sessions(), "20");

    // Holds the replies back so that the taps can overtake them. A late reply for an interval
    // already left must not overwrite the newer one.
    tap->Delay(CHART, 1);
    ScrollAndTap(Piece({"Interval", "Previous"}));
    // The page is in place after the first tap. Scrolling again would let a second pass between
    // the taps.
    hand.Tap("Interval/Previous");
    RunFor(3);
    EXPECT_EQ(CallCount(CHART), 4u);
    EXPECT_EQ(sessions(), "7");
    EXPECT_EQ(Game().PreferencesManager->GetProfileStatsInterval(), StatisticsTimeInterval::LastSevenDays);
}

TEST_F(ProfileTabTest, TheHistoryListsTheNewestFirstInRecycledRows) {
    // Turns the reply round, so the list has to put the newest first by itself. The session now at
    // the front is the oldest, and it loses its rank for the check on the last row.
    EditReply<GameMenuCityHomeSessionHistoryResponseDto>(HISTORY, [](auto& history) {
        std::ranges::reverse(history.SessionInfos);
        history.SessionInfos.front().SkillRankAtStart.reset();
    });
    std::vector<int> clicked;
    Listen(SessionEntryUI::OnSessionEntryClicked,
           [&](const SessionInfoGameDto& info) { clicked.push_back(info.SessionCounter); });
    OpenTab();
    ScrollAndTap(Piece({"RecentSessions", "ShowMore"}));
    RunFor(1);
    EXPECT_THAT(AnalyticsEvents(), Contains("Profile Vorn History Opened"));
    EXPECT_FALSE(Sees("#1"));

    hand.Wheel("SessionHistory/List", -40);
    RunFor(1);
    const Ref<Object> popup = The<SessionHistoryListUI>().Self();
    // Hidden rows are counted as well: fewer than 16 objects for 20 sessions shows that rows are
    // used again while scrolling.
    EXPECT_LT(popup->FindAllInChildren<SessionEntryUI>(Inactive::Include).size(), 16u);
    for (const Ref<SessionEntryUI>& row : popup->FindAllInChildren<SessionEntryUI>()) {
        // Row 19 is the oldest session, the one without a rank. A reused row has to hide the rank
        // there and show it again for the others.
        EXPECT_EQ(row->Self()->FindDeep("Rank")->IsActive(), row->DataIndex() != 19);
        EXPECT_TRUE(row->Self()->FindDeep("Emoji")->Find<Image>()->GetSprite());
    }
    hand.Tap(ScreenTarget::Text("#1"));
    // The tapped row must report the session it shows now, not one it showed earlier.
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(ProfileTabTest, TheHistoryClosesWhenItsLoadFails) {
    Refuse(HISTORY);
    OpenTab();
    const Ref<PopupUI> popup = The<SessionHistoryListUI>().Find<PopupUI>();
    // Raises the event that the button would send, so the popup opens without the tab being
    // scrolled first. It is shown while the request is under way and closes when the refusal
    // arrives.
    CityHomeProfileRecentSessionsUI::OnShowSessionHistoryClicked.Raise();
    RunFor(0.25);
    EXPECT_TRUE(popup->IsShown());
    RunFor(0.25);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_THAT(shownErrors, ElementsAre("Error loading session history"));
}

TEST_F(ProfileTabTest, TheRegisterPromptLeadsToSigningUpAndGoesAfterwards) {
    OpenTab();
    hand.Tap("ProfileTab/Register");
    RunFor(1);
    EXPECT_TRUE(Shows("AuthenticationUI.closeButton"));
    // The flag changes before the event, so that a listener that looks at it on arrival finds the
    // user registered.
    Game().PreferencesManager->SetUserIsAnonymous(false);
    AuthHelper::OnAuthSuccess.Raise();
    EXPECT_FALSE(Piece({"Register"})->IsActive());
}

TEST_F(ProfileTabTest, TheProgressSummaryShowsOnTheHomeTabOnceAnOverviewCarriesIt) {
    EnterHome();
    EXPECT_FALSE(Shows("ProgressStats/Summary"));
    // Works on a copy, so the overview that the state holds stays as the server sent it.
    Overview overview = *Home().GetLatestCityHomeOverviewData();
    overview.ProgressStats.emplace().Points = 1500;
    CityHomeState::OnLoadCityHomeOverviewComplete.Raise(overview);
    // The reload brings the server's own overview, which showed no summary at the start. The
    // summary must outlast it, and 1500 points read as 1.5K.
    Await(Home().ReloadCityHomeOverviewData());
    RunFor(0.5);
    EXPECT_TRUE(Sees("1.5K"));
}

}  // namespace

}  // namespace Velquor
