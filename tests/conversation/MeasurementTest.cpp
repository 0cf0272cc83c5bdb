/*
 * Drives two stopwatches with a clock the tests advance by hand, so elapsed times are known
 * numbers. One adds up waits within a single object, the other keeps a total under a uuid that a
 * later object can pick up.
 */
#include "conversation/FluencyMeasurementUtility.h"
#include "conversation/SessionDurationMeasurementUtility.h"
#include "support/app/AppTest.h"

namespace Velquor {
namespace {

class MeasurementTest : public AppTest {};

TEST_F(MeasurementTest, FluencyCountsOnlyWhileItRuns) {
    FluencyMeasurementUtility fluency;
    Clock::Advance(10);
    EXPECT_EQ(fluency.FinishWaitingForResponse(), 0);

    for (const double stretch : {4, 3}) {
        fluency.StartWaitingForResponse();
        Clock::Advance(stretch);
        // A second start during a running wait must not reset it: 4 + 3 gives 7, while the 20
        // seconds after each pause stay out.
        fluency.StartWaitingForResponse();
        fluency.PauseWaitingForResponse();
        Clock::Advance(20);
    }
    EXPECT_FLOAT_EQ(fluency.FinishWaitingForResponse(), 7);
    EXPECT_EQ(fluency.FinishWaitingForResponse(), 0);
}

TEST_F(MeasurementTest, SessionDurationOutlastsARestartUntilItIsFinished) {
    StartManagers();
    const auto started = [](std::string uuid) {
        SessionDurationMeasurementUtility duration;
        duration.Start(std::move(uuid));
        return duration;
    };
    auto before = started("a");
    Clock::Advance(10);
    before.Pause();
    EXPECT_EQ(started("b").GetCurrentDuration(), 0);

    // A new object with the uuid of a paused one carries on from its 10 seconds, so 2 more make
    // 12. Finishing clears the total, and a later start reads 0.
    auto after = started("a");
    Clock::Advance(2);
    after.Pause();
    Clock::Advance(60);
    EXPECT_FLOAT_EQ(after.Finish(), 12);
    EXPECT_EQ(started("a").GetCurrentDuration(), 0);
    after.Resume();
    EXPECT_EQ(CountInLog("Cannot resume"), 1);
}

}  // namespace
}  // namespace Velquor
