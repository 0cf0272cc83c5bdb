#pragma once

#include "conversation/session/SessionSummaryState.h"
#include "engine/text/TextField.h"
#include "progression/summary/SessionSummaryControllerUI.h"
#include "support/app/ConversationTest.h"
#include "support/app/Journal.h"

namespace Velquor {

/// Reaches the real summary through a real conversation, with results of the test's choosing.
class SummaryTest : public ConversationTest {
protected:
    using Results = FinishSessionResponseDto;

    /// Returns when the results arrive. Unless changed, they bring one and a half stars and nothing special.
    void Finish(const std::function<void(Results&)>& change = [](Results&) {}) {
        EditReply<Results>("/session/finish", [change](Results& results) {
            results.ScoreDetails = {
                .PointsBase = 150, .StarRating = {.Star1Threshold = 100, .Star2Threshold = 200, .Star3Threshold = 300}};
            results.CoinsEarnedSession = results.CoinsEarnedMissionProgression = 0;
            results.DifficultyUnlock.reset();
            SetMissionProgress(results, {2, 10}, {2, 60});
            change(results);
        });
        EnterConversation();
        EnterSummary();
        _resultsTime = Clock::Time();
    }

    struct Standing {
        int level;
        int percent;
    };

    static void SetMissionProgress(Results& results, Standing before, Standing after) {
        auto& update = results.MissionProgressionUpdate.value();
        update.ProgressBefore = {update.Mission.Id, before.level, before.percent};
        update.Mission.PlayerLevel = after.level;
        update.Mission.PlayerLevelProgressPercent = after.percent;
    }

    /// Seconds from the results.
    double Elapsed() const { return Clock::Time() - _resultsTime; }
    void RunTo(double seconds) { RunFor(seconds - Elapsed()); }
    double TimeOf(const ScreenTarget& target) {
        WaitUntil([&] { return target.IsVisible(); });
        return Elapsed();
    }

    static bool Sees(const ScreenTarget& target) { return target.IsVisible(); }

    /// An object of the summary, visible or not. The steps of the path may skip levels.
    static Ref<Object> Part(std::string_view path) {
        Ref<Object> object = Scenes::Find<SessionSummaryControllerUI>()->Self();
        for (const std::string& step : Strings::Split(path, "/")) object = object->FindDeep(step);
        return object;
    }

    static std::string TextOf(std::string_view path) { return Part(path)->Find<TextField>()->Text(); }

private:
    double _resultsTime = 0;
};

}  // namespace Velquor
