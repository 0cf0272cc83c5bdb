/*
 * Runs one NetworkCall per table row against scripted statuses and compares what happened with an
 * expected sentence. The attempt, the renewal and the three event listeners all append to the same
 * string, so it records the order of the steps as well as their number.
 */
#include "backend/NetworkCall.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using CallRunnerTest = EngineTest;

struct Case {
    /// The last status repeats.
    std::vector<int> statuses;
    int maxRetryCount;
    bool handlesExpiry;
    const char* steps;
};

TEST_F(CallRunnerTest, RetriesOnlyWhatCanHealAndAlwaysEnds) {
    // Renewals are not charged to the ordinary retries: with a limit of 1, {500, 401, 200} spends
    // its retry on the 500 and still gets another attempt after the 401.
    const Case cases[] = {
        {{200}, 4, true, "200 success"},
        {{502}, 4, true, "502 failure"},
        {{0}, 4, true, "0 failure"},
        {{500, 503, 200}, 4, true, "500 retry 503 retry 200 success"},
        {{500}, 1, true, "500 retry 500 failure"},
        {{401}, 0, true, "401 renew failure"},
        {{500, 401, 200}, 1, true, "500 retry 401 renew retry 200 success"},
        {{401}, 1, true, "401 renew retry 401 renew retry 401 renew failure"},
        {{500, 401}, 4, false, "500 retry 401 failure"},
    };
    for (const Case& row : cases) {
        std::string steps;
        size_t attempts = 0;
        const auto attempt = [&] {
            // For {500} the second attempt reads index min(1, 0) = 0, so it gets 500 again.
            const int status = row.statuses[std::min(attempts++, row.statuses.size() - 1)];
            steps += fmt::format("{} ", status);
            return CompletedTask(status == 200 ? AnyResponse::Success(status, std::make_shared<bool>(true))
                                               : AnyResponse::Failure(status, "failed"));
        };
        const auto renew = [&](CallRunner&) {
            steps += "renew ";
            return CompletedTask(true);
        };
        const NetworkCall<bool> call({.OnExecuteRequest = attempt,
                                      .IsAuthTokenSet = [] { return true; },
                                      .OnTokenExpired = renew,
                                      .MaxRetryCount = row.maxRetryCount,
                                      .HandleAuthTokenExpired = row.handlesExpiry});
        // The listeners are attached before Start, so that no step is missed.
        Listen(call.Runner().OnRetry, [&] { steps += "retry "; });
        Listen(call.Runner().OnSuccess, [&] { steps += "success"; });
        Listen(call.Runner().OnFailure, [&] { steps += "failure"; });

        // A failed call must leave the Body false.
        EXPECT_EQ(Await(call.Start()).Body, row.statuses.back() == 200);
        EXPECT_EQ(steps, row.steps);
    }
}

}  // namespace
}  // namespace Velquor
