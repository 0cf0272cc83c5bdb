/*
 * Drives the panel shown when a session's results carry a difficulty unlock, and the panels that
 * propose a rank change. Unlock puts the unlock into the results and checks that the coach is
 * still held back at second 15; the test then taps an answer, and ExpectResumed checks that the
 * summary goes on. The rank proposals skip that path: they are raised directly on RankChangeUI,
 * and the reply sent is read back.
 */
#include "SummaryTest.h"
#include "progression/summary/levels/RankChangeUI.h"
#include "support/Picture.h"

namespace Velquor {
namespace {

class LevelChangeTest : public SummaryTest {
protected:
    // The level counts from zero while the panel counts from one: 0 reads "Level 1" and 3 reads
    // "Level 4".
    void Unlock(DifficultyUnlockType type, int level) {
        Finish([=](Results& results) {
            results.ScoreDetails.DifficultyBonusModifier = 1.2f;
            results.DifficultyUnlock = {type, level};
        });
        RunTo(15);
        EXPECT_FALSE(Sees("Coach")) << "the summary waits for the answer";
    }

    // Call it right after the tap, because the 0.6 seconds until the coach are counted from this
    // call.
    void ExpectResumed(const std::string& analyticsEvent) {
        const double answeredAt = Elapsed();
        EXPECT_NEAR(TimeOf("Coach") - answeredAt, 0.6, 0.15);
        EXPECT_FALSE(Sees("DifficultyUnlock/Panel"));
        EXPECT_EQ(std::ranges::count(AnalyticsEvents(), analyticsEvent), 1);
    }

    std::vector<SetDifficultyLevelDto> Selections() { return Sent<SetDifficultyLevelDto>(SELECT); }

    static constexpr const char* SELECT = "/gameMenu/selectDifficultyLevel";
};

TEST_F(LevelChangeTest, APlacementIsOnlyConfirmed) {
    Unlock(DifficultyUnlockType::InitialPlacement, 0);
    EXPECT_EQ(TextOf("Placement/RankNumber"), "Level 1");
    EXPECT_EQ(TextOf("Placement/RankName"), "Principiante");
    EXPECT_FALSE(Sees("Reject"));
    EXPECT_FALSE(Sees("Facts/Difficulty"));
    hand.Tap("Placement/Accept");
    ExpectResumed("Initial Difficulty Accepted");
    EXPECT_TRUE(Selections().empty());
}

TEST_F(LevelChangeTest, AcceptingTwiceSelectsOnceAndAFailureChangesNothing) {
    Refuse(SELECT);
    Unlock(DifficultyUnlockType::Unlocked, 3);
    TakePicture("summary-unlock");
    EXPECT_EQ(TextOf("DifficultyUnlock/Promotion/RankNumber"), "Level 4");
    // The position is taken before the first tap, so that the second lands on the same spot even
    // if the button has gone.
    const Vec2 accept = hand.Reach("Promotion/Accept");
    hand.TapAt(accept);
    hand.TapAt(accept);
    ExpectResumed("New Difficulty Accepted");
    ASSERT_EQ(Selections().size(), 1u);
    EXPECT_EQ(Selections()[0].SelectedDifficulty, 3);
}

TEST_F(LevelChangeTest, RejectingSendsNothing) {
    Unlock(DifficultyUnlockType::Unlocked, 3);
    hand.Tap("Promotion/Reject");
    ExpectResumed("New Difficulty Rejected");
    EXPECT_TRUE(Selections().empty());
}

TEST_F(LevelChangeTest, EachRankProposalSendsItsAnswer) {
    using enum RankChangeResponseType;
    const std::string path = "/session/respondToRankChange";
    // The panel follows from comparing the proposed rank with the current 2: equal opens Initial,
    // 3 and 4 open Promotion, 1 and 0 open Demotion.
    const std::tuple<int, const char*, RankChangeResponseType> cases[] = {{2, "Initial/Accept", Accepted},
                                                                          {3, "Promotion/Accept", Accepted},
                                                                          {4, "Promotion/Reject", Rejected},
                                                                          {1, "Demotion/Accept", Accepted},
                                                                          {0, "Demotion/Reject", Rejected}};
    Finish();
    for (const auto& [rank, button, answer] : cases) {
        Scenes::Find<RankChangeUI>()->OnShowRankChange({.Id = 10 + rank, .RankProposed = rank, .RankCurrent = 2});
        hand.Tap(button);
        RunFor(1);
        // Replies to earlier cases stay in the list, so the last is taken; its id, such as 13 for
        // rank 3, ties it to this case.
        const RespondToRankChangeDto sent = Sent<RespondToRankChangeDto>(path).back();
        EXPECT_EQ(sent.RankChangeId, 10 + rank);
        EXPECT_EQ(sent.ResponseType, answer) << button;
    }
}

}  // namespace
}  // namespace Velquor
