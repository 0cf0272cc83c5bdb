/*
 * Plays the session summary against the clock and checks what is visible at which second, counted
 * from the arrival of the results. Finish replaces the server's reply with chosen figures, then
 * RunTo and TimeOf move forward through the animation while Part reads objects whether or not they
 * are visible. Because the clock runs one way, the checks within a test must stay in the order in
 * which the parts appear. Other tests reinitialize a single part, or end the summary through its
 * buttons, by leaving midway or by a failed finish.
 */
#include "SummaryTest.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "profile/feedback/GiveFeedbackUI.h"
#include "progression/summary/SessionSummaryButtonsUI.h"
#include "progression/summary/rewards/StreakUpdateUI.h"
#include "progression/summary/score/StarRatingUI.h"
#include "support/Picture.h"

namespace Velquor {
namespace {

// Seconds by which a measured moment may differ from the planned one.
constexpr double SLACK = 0.2;

class SummarySequenceTest : public SummaryTest {
protected:
    static float FillOf(std::string_view path) { return Part(path)->Find<Image>()->Fill(); }
    static std::vector<float> Stars() { return {FillOf("Star1/Fill"), FillOf("Star2/Fill"), FillOf("Star3/Fill")}; }

    /// The weekdays of the strip, with a star behind those that are checked.
    static std::string Week() {
        std::string week;
        for (const Ref<Object>& day : Part("StreakStrip/Days")->Children()) {
            // A day that Initialize has replaced can still be listed while it is being destroyed,
            // and would then be read along with the new ones.
            if (day->IsBeingDestroyed()) continue;
            week += day->FindDeep("Weekday")->Find<TextField>()->Text();
            week += day->FindDeep("Checked")->IsActiveSelf() ? "* " : " ";
        }
        return week;
    }
};

TEST_F(SummarySequenceTest, AGreatSessionShowsEveryFigureInItsTurn) {
    Finish([](Results& results) {
        // The total builds up in three steps: 150 base + 30 streak + 20 difficulty = 200, then 80
        // for fluency makes 280 and 90 for vocabulary makes 370.
        auto& score = results.ScoreDetails;
        score.PointsFluencyBonus = 80;
        score.PointsVocabularyBonus = 90;
        score.PointsStreakBonus = 30;
        score.PointsStreakBonusFraction = 0.25f;
        score.CurrentStreakCounter = 12;
        score.DifficultyBonus = 20;
        score.DifficultyBonusModifier = 1.2f;
        score.DifficultyLevel = 2;
        score.CompletedObjectives = 4;
        score.IsPersonalBest = score.IsFirstSessionOfTheDay = true;
        results.SessionSummary = {
            .Score = 370, .FluencyRating = 0.555f, .VocabularyRating = 0.5f, .DurationSeconds = 120};
        results.CoinsBeforeSession = 120;
        results.CoinsEarnedSession = 3;
        results.CoinsEarnedMissionProgression = 500;
        SetMissionProgress(results, {2, 80}, {4, 30});
    });
    std::vector<double> starTimes;
    // Subscribed before the clock moves on, since the first star is earned after only 0.6 seconds.
    for (const Ref<StarRatingUI>& star : Scenes::FindAll<StarRatingUI>()) {
        Listen(star->OnStarEarned, [&] { starTimes.push_back(Elapsed()); });
    }
    EXPECT_EQ(TextOf("Score/Number"), "0");

    RunTo(2);
    EXPECT_EQ(TextOf("Score/Number"), "200");
    // The stars go by 150 points here, not 200: past the first threshold of 100 and halfway from
    // there to the second at 200. Fluency lifts them to 230 and vocabulary to 320, beyond the
    // third at 300, which is why the later stars come at 2.6 and 5.3 seconds.
    EXPECT_EQ(Stars(), (std::vector{1.f, 0.5f, 0.f})) << "the stars know nothing of the two bonuses";
    EXPECT_FALSE(Sees("Fluency/Value"));
    RunTo(4);
    EXPECT_EQ(TextOf("Score/Number"), "280");
    // A rating of 0.555 reads as 55 and not 56.
    EXPECT_EQ(TextOf("Fluency/Value"), "55");
    EXPECT_FALSE(Sees("Vocabulary/Value"));

    // TimeOf returns at once for a part that is already visible, so each part has to be asked for
    // before it appears, or the time measured is too late.
    EXPECT_NEAR(TimeOf("Highscore"), 6.25, SLACK);
    EXPECT_EQ(TextOf("Score/Number"), "370");
    EXPECT_EQ(Stars(), (std::vector{1.f, 1.f, 1.f}));
    // The bar does not stand at the rating itself: 0.5 fills it to 0.4625.
    EXPECT_NEAR(FillOf("Vocabulary/Bar/Fill"), 0.4625f, 1e-4);
    ASSERT_EQ(starTimes.size(), 3u);
    EXPECT_NEAR(starTimes[0], 0.6, SLACK);
    EXPECT_NEAR(starTimes[1], 2.6, SLACK);
    EXPECT_NEAR(starTimes[2], 5.3, SLACK);
    EXPECT_EQ(TextOf("Objectives/Value"), "4");
    EXPECT_EQ(TextOf("Duration/Value"), "2\u00A0min");
    EXPECT_EQ(TextOf("Facts/Streak/Value"), "12");
    EXPECT_EQ(TextOf("Facts/Streak/Bonus"), "(+25%)");
    // The label shows what the modifier of 1.2 adds to 1, while the streak above shows its
    // fraction of 0.25 directly.
    EXPECT_EQ(TextOf("Modifier/Label"), "+20%");

    EXPECT_NEAR(TimeOf("Details/Coins"), 7.1, SLACK);
    EXPECT_EQ(TextOf("CoinTotal/Amount"), "120");
    EXPECT_NEAR(TimeOf("Mission/Level"), 8.6, SLACK);
    EXPECT_EQ(TextOf("Mission/Level/Number"), "2");
    EXPECT_EQ(TextOf("Mission/Points/Text"), "+370");
    // A wait, not a check of the time: once these coins are visible the level has gone from 2 to
    // 4.
    TimeOf("Mission/Coins");
    EXPECT_EQ(TextOf("Mission/Level/Number"), "4");
    EXPECT_EQ(TextOf("Mission/Earned"), "+500");

    EXPECT_NEAR(TimeOf("StreakStrip"), 11.85, SLACK);
    EXPECT_NEAR(FillOf("Mission/Bar/Fill"), 0.3f, 1e-4);
    RunFor(1.2);
    // The strip has come into view whole, down to its bottom edge.
    EXPECT_GE(UiSpace::ScreenRect(*Part("StreakStrip")).min.y, UiSpace::ScreenRect(*Part("Blocks")).min.y - 1);
    TakePicture("summary-best");
    EXPECT_NEAR(TimeOf("WaysOut"), 14.9, SLACK);
    // 120 coins from before, 3 from the session and 500 from the mission.
    EXPECT_EQ(TextOf("CoinTotal/Amount"), "623");
    RunFor(1);
    EXPECT_FALSE(Sees("CoinTotal"));
    EXPECT_TRUE(Sees("Faces/Good"));
    EXPECT_FALSE(TextOf("Coach/Message").empty());
}

TEST_F(SummarySequenceTest, TheShareOfSuggestedWordsReadsAsAWholePercentage) {
    // The server's own figures, for answers that are the script's suggestions word for word.
    std::optional<float> share;
    // This test goes without Finish, which would put its own figures in place of the server's. No
    // moment is set as the start either, so the later TimeOf serves just as a wait.
    Listen(SessionSummaryState::OnShowSessionSummary,
           [&](const SessionGameDto&, const FinishSessionResponseDto& results) {
               share = results.SuggestionWordsUsedPercentage;
           });
    EnterConversation();
    for (const char* answer : ANSWERS) {
        Say(answer);
        WaitForTurn();
    }
    EnterSummary();
    ASSERT_TRUE(share);
    EXPECT_GT(*share, 0.5f) << "most of those words came from suggestions";
    // Both bounds together show that the value is a fraction; a percentage such as 73 would pass
    // the first and fail here.
    EXPECT_LE(*share, 1.f) << "a share of 1";

    TimeOf("WaysOut");
    hand.Tap("Details/Vocabulary");
    RunFor(0.5);
    const std::string shown = Part("RatingInfo/Vocabulary")->FindChild("Text")->Find<TextField>()->Text();
    // The angle brackets are the ends of the tags around the number, so the whole figure is
    // matched: a share of 0.734 is looked for as ">73<".
    const std::string figure = fmt::format(">{}<", static_cast<int>(std::lround(*share * 100)));
    EXPECT_THAT(shown, testing::HasSubstr(figure + "/color></b>% came from suggestions")) << shown;
}

TEST_F(SummarySequenceTest, APoorSessionLeavesOutWhatItDidNotEarn) {
    Finish([](Results& results) {
        results.ScoreDetails.PointsBase = 95;
        results.ScoreDetails.DifficultyBonusModifier = 1;
    });
    // Steps without anything to show take no time: the mission comes at 6.25 seconds, where the
    // great session had it at 8.6.
    EXPECT_NEAR(TimeOf("Mission/Level"), 6.25, SLACK);
    // 95 of the 100 points for the first star fill it to 0.9 and not to 0.95.
    EXPECT_EQ(Stars(), (std::vector{0.9f, 0.f, 0.f}));
    EXPECT_FALSE(Part("Blocks")->Find<ScrollView>()->ScrollsOn(VERTICAL));
    EXPECT_NEAR(TimeOf("Coach"), 8.25, SLACK);
    RunFor(1);
    TakePicture("summary-no-stars");
    EXPECT_FLOAT_EQ(FillOf("Mission/Bar/Fill"), 0.6f);
    for (const char* part : {"Highscore", "Facts/Streak", "Facts/Difficulty", "Coins", "CoinTotal", "StreakStrip"}) {
        EXPECT_FALSE(Sees(part)) << part;
    }
}

TEST_F(SummarySequenceTest, EachScrollComesToRestWithNothingInTheTopFadeButTheTopOfABlock) {
    Finish([](Results& results) { results.ScoreDetails.IsFirstSessionOfTheDay = true; });
    const Ref<Object> list = Part("Blocks");
    // The mask gives its fade in the list's own units, but the corners are in world units, so it
    // is scaled by the ratio of the two heights: a fade of 40 in a list 800 high that spans 400 in
    // the world becomes 20.
    const float fade =
        list->Find<Mask>()->Fade().top * (list->WorldCorners()[1].y - list->WorldCorners()[0].y) / list->Height();
    // Faults are gathered and compared at the end, so that one run names every block that rests
    // badly.
    std::vector<std::string> faults;
    // At rest, a block in view reaches past the fade, so that no band of one that has scrolled away is left in it,
    // and its first row begins where the fade has all but ended, so that its title and icon are read whole.
    const float readableDepth = 0.8f * fade;
    // With the top edge at 1000 and a fade of 100, a visible block must reach down to 900 or
    // lower, and its first active row must start at 920 or lower, with one unit of tolerance for
    // both.
    const auto checkRest = [&](std::string_view moment) {
        const float top = list->WorldCorners()[1].y;
        for (const Ref<Object>& block : list->FindDeep("Content")->Children()) {
            if (!Sees(block)) continue;
            if (block->WorldCorners()[0].y > top - fade + 1) {
                faults.push_back(fmt::format("{} ends in the fade at {}", block->Name(), moment));
            }
            const std::vector<Ref<Object>> rows = block->Children();
            const auto head = std::ranges::find_if(rows, &Object::IsActiveSelf);
            if (head != rows.end() && (*head)->WorldCorners()[1].y > top - readableDepth + 1) {
                faults.push_back(fmt::format("{}'s first row is not read whole at {}", block->Name(), moment));
            }
        }
    };
    TimeOf("Coach");
    RunFor(1);
    checkRest("the coach");
    TimeOf("Faces/Good");
    RunFor(1);
    checkRest("the end");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(Part("Feedback")->WorldCorners()[0].y, list->WorldCorners()[0].y - 1) << "the last block is in view";
}

TEST_F(SummarySequenceTest, MissingPartsNeverKeepTheButtonsAway) {
    Refuse("/session/getCoachMessage");
    Refuse("/gameMenu/checkForFeedbackRequest");
    ExpectError("DifficultyUnlockType has unknown value");
    Finish([](Results& results) {
        // An empty standing from before the session leaves the mission out, and 7 is a value the
        // unlock type does not know, so no panel may hold the summary up.
        results.MissionProgressionUpdate->ProgressBefore = {};
        results.DifficultyUnlock = {static_cast<DifficultyUnlockType>(7), 1};
    });
    // The spinner does appear although the coach's message is refused; the buttons must still come
    // in the end.
    TimeOf("Coach/Spinner");
    EXPECT_FALSE(Sees("Mission/Level"));
    EXPECT_NEAR(TimeOf("WaysOut"), 8.5, SLACK);
}

TEST_F(SummarySequenceTest, AFeedbackRequestComesWithTheCoach) {
    EditReply<CheckForFeedbackRequestResponseDto>("/gameMenu/checkForFeedbackRequest", [](auto& reply) {
        reply = {"request", FeedbackRequestType::AppFeedback, RequestFeedbackContext{}};
    });
    std::vector<std::string> requests;
    Listen(GiveFeedbackUI::RequestFeedback,
           [&](const auto& request) { requests.push_back(request.FeedbackRequestUuid); });
    Finish();
    // Second 8 is shortly before the coach appears, so a request raised too early would already be
    // in the list.
    RunTo(8);
    EXPECT_TRUE(requests.empty());
    TimeOf("Coach");
    EXPECT_EQ(requests, std::vector<std::string>{"request"});
}

TEST_F(SummarySequenceTest, TheStripBeginsOnMondayOrWithTheStreak) {
    Finish([](Results& results) { results.ScoreDetails.IsFirstSessionOfTheDay = true; });
    const Ref<StreakUpdateUI> strip = Scenes::Find<StreakUpdateUI>();
    // 15 May 2025 is a Thursday, the "today" of the cases below.
    const int64_t thursday = DateTime(2025, 5, 15, 12).ToUnixMilliseconds();
    WallClock::SetSource([thursday] { return WallClock::Reading{thursday}; });

    // Today stays unchecked until AnimateIn. A streak of 2 began on Wednesday, so the strip does
    // too; one of 10 began on Tuesday of the week before, so the strip falls back to this week's
    // Monday.
    const std::pair<int, const char*> cases[] = {{0, "Th Fr Sa Su Mo Tu We "},
                                                 {1, "Th Fr Sa Su Mo Tu We "},
                                                 {2, "We* Th Fr Sa Su Mo Tu "},
                                                 {10, "Mo* Tu* We* Th Fr Sa Su "}};
    for (const auto& [days, week] : cases) {
        strip->Initialize({.ScoreDetails = {.CurrentStreakCounter = days}});
        EXPECT_EQ(Week(), week) << days;
    }
    // Works on the last case, the streak of 10, and adds the check for Thursday.
    Await(strip->AnimateIn());
    EXPECT_EQ(Week(), "Mo* Tu* We* Th* Fr Sa Su ");

    int clicks = 0;
    Listen(StreakUpdateUI::OnStreakUpdateClicked, [&] { ++clicks; });
    hand.Tap("StreakStrip");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SummarySequenceTest, RestartBeginsANewSession) {
    Finish();
    TimeOf("WaysOut");
    // The open session's café is still locked for this learner.
    Game().SessionSummaryState->Initialize({.Level = {.Id = NEIGHBOURHOOD}}, {}, 0);
    hand.Tap("WaysOut/Restart");
    RunFor(0.5);
    EXPECT_FALSE(Sees("ScoreHeader"));
    WaitForState("SessionState");
    EXPECT_FALSE(Scenes::Find<SessionSummaryControllerUI>());
}

TEST_F(SummarySequenceTest, TheIntroOffersOnlyToContinueOrReview) {
    Finish();
    TimeOf("WaysOut");
    // Initialized again over a finished summary, which turns its ordinary buttons into those of
    // the intro without playing an intro session.
    Scenes::Find<SessionSummaryButtonsUI>()->Initialize({.SpecialSessionKey = "intro"});
    EXPECT_FALSE(Sees("WaysOut/Home"));
    hand.Tap("WaysOut/Continue");
    WaitForState("IntroStateTwo");
}

TEST_F(SummarySequenceTest, TheReviewButtonNamesTheSession) {
    std::string reviewed;
    Listen(SessionSummaryButtonsUI::OnReviewTranscriptButtonClicked, [&](const std::string& uuid) { reviewed = uuid; });
    Finish();
    TimeOf("WaysOut");
    hand.Tap("WaysOut/Review");
    EXPECT_EQ(reviewed, "open-session");
}

TEST_F(SummarySequenceTest, LeavingInTheMiddleEndsEverything) {
    // Coins have to be earned here, or Details/Coins would not appear and the wait below could not
    // end.
    Finish([](Results& results) { results.CoinsEarnedSession = 40; });
    TimeOf("Details/Coins");
    Game().SessionSummaryState->SwitchToCityHome();
    WaitForState("CityHomeState");
    // Long enough for any step of the summary still pending to run after its objects are gone.
    RunFor(10);
    EXPECT_FALSE(Scenes::Find<SessionSummaryControllerUI>());
}

TEST_F(SummarySequenceTest, ASlowFinishShowsTheLoadingPanelAndAFailedOneLeadsHome) {
    EnterConversation();
    tap->Delay("/session/finish", 1);
    Conversation().RequestGoodbyeFromCharacter();
    WaitFor(Conversation().OnConversationPrepareFinish);
    Conversation().FinishConversation();
    TimeOf(ScreenTarget::Text("Adding up your score…"));
    // Refused only once the loading panel is showing, so that one finish passes through both the
    // wait and the failure.
    Refuse("/session/finish");
    WaitForState("CityHomeState");
    EXPECT_EQ(shownErrors.size(), 1u);
}

}  // namespace
}  // namespace Velquor
