/*
 * Checks the rules of progress as plain calculations, without a server: streaks, difficulty
 * levels, points and stars, and the weather of each city. Days and dates are passed in rather than
 * read from a clock, so the results do not depend on when the tests run. Difficulty alone carries
 * state from step to step; the others are worked out afresh from their input.
 */
#include "server/content/Content.h"
#include "server/progress/Calendar.h"
#include "server/progress/Difficulty.h"
#include "server/progress/Streak.h"
#include "server/progress/Weather.h"
#include "server/session/Scoring.h"

namespace Velquor::Server {
namespace {

TEST(ServerRules, AStreakLastsUntilAWholeDayIsMissed) {
    struct Case {
        std::set<int> days;
        int length;
        bool expiresToday;
        int record;
    };
    // Today is day 10. Days 8 and 9 still count as 2 but expire today, since day 10 is not yet in;
    // days 7 and 8 give 0 because day 9 was missed whole. The record keeps the longest run, as 1
    // to 3 does against 9 and 10.
    const Case cases[] = {{{}, 0, false, 0},
                          {{8, 9}, 2, true, 2},
                          {{1, 2, 3, 9, 10}, 2, false, 3},
                          {{7, 8}, 0, false, 2},
                          {{10, 11}, 2, false, 2}};
    for (const auto& [days, length, expiresToday, record] : cases) {
        const Streak streak(days, 10);
        EXPECT_EQ(std::tuple(streak.Length(), streak.ToRecord().ExpiresToday, streak.Record()),
                  std::tuple(length, expiresToday, record));
    }
}

TEST(ServerRules, StarsAtTheHighestDifficultyUnlockTheNextUpToTheTop) {
    Difficulty difficulty;
    for (int level = 1; level <= Difficulty::TOP_LEVEL; ++level) {
        const DifficultyLevelResponseDto before = difficulty.ToRecord();
        // One star short unlocks nothing, and the single star after it does, so stars add up
        // between calls.
        EXPECT_FALSE(difficulty.Earn(before.StarsRequiredForNextUnlock - 1));
        EXPECT_EQ(difficulty.Earn(1).value().DifficultyLevel, level);
        // Unlocking does not select. Until the new level is selected, further stars unlock
        // nothing, however many they are; Select is what lets the next round go on.
        EXPECT_EQ(difficulty.level, level - 1);
        EXPECT_FALSE(difficulty.Earn(100));
        difficulty.Select(level);
        EXPECT_GT(difficulty.Modifier(), before.TotalScoreModifier);
    }
    // At the top there is no next level, so 0 means that nothing is left to unlock.
    EXPECT_EQ(difficulty.ToRecord().StarsRequiredForNextUnlock, 0);
    EXPECT_FALSE(difficulty.Earn(100));
}

TEST(ServerRules, PointsFollowTheAnswerAndStarsThePoints) {
    const Message quick{.isFromLearner = true, .text = "Me gusta el verano.", .fit = Fit::Exact, .durationSeconds = 2};
    Message slow = quick;
    slow.durationSeconds = 10;
    slow.delaySeconds = 20;
    EXPECT_EQ(Scoring::ScoreAnswer({}, quick, true).AmountTotal, 20 + 20 + 8 + 10);
    EXPECT_EQ(Scoring::ScoreAnswer({}, slow, false).AmountFluencyBonus, 1);
    // The same sentence was already said earlier in the conversation, so its words earn no
    // vocabulary bonus again.
    EXPECT_EQ(Scoring::ScoreAnswer({.messages = {slow}}, quick, false).AmountVocabularyBonus, 0);

    // Points are rated for 4 answers and stop at 3 stars, however high they go. Whole stars are
    // the fraction cut down, so 2.5 gives 2.
    for (const auto& [points, stars] : {std::pair(0, 0.0f), {30, 0.5f}, {60, 1.0f}, {140, 2.5f}, {999, 3.0f}}) {
        const StarRatingDto rating = Scoring::Stars(points, 4);
        EXPECT_FLOAT_EQ(rating.StarsAchievedFraction, stars);
        EXPECT_EQ(rating.StarsAchieved, static_cast<int>(stars));
    }
}

TEST(ServerRules, TheWeatherSuitsTheCityAndTheSeason) {
    const Content content = Content::Load();
    std::map<std::string, int> wetDays;
    std::set<std::pair<std::string, ClimateSeason>> snowy;
    for (const City& city : content.cities) {
        for (DateTime date(2025, 1, 1); date.Year() == 2025; date = date.AddDays(1)) {
            const CityWeatherInfoDto weather = Weather::On(city, Calendar::DayOf(date));
            // Sunrise and sunset must both fall within the local day they are given for, in every
            // city on every day of the year.
            ASSERT_TRUE(date < weather.SunriseTimeLocalized && weather.SunsetTimeLocalized < date.AddDays(1));
            ASSERT_LT(weather.SunriseTimeLocalized, weather.SunsetTimeLocalized);
            // Adds 1 for a day whose condition is below 800, which counts here as wet; the cities
            // are then compared by their totals for the year.
            wetDays[city.key] += weather.ConditionId < 800;
            if (weather.SnowCoverage != SnowCoverage::None) snowy.emplace(city.key, weather.CurrentSeason);
        }
    }
    EXPECT_LT(wetDays["cairo"], wetDays["madrid"]);
    EXPECT_LT(wetDays["madrid"], wetDays["new-york"]);
    EXPECT_TRUE(snowy.contains({"new-york", ClimateSeason::Winter}));
    EXPECT_FALSE(snowy.contains({"new-york", ClimateSeason::Summer}));
    // The event lasts for its own day: it is there on 31 October and gone on 1 November.
    EXPECT_EQ(Weather::EventsOn(Calendar::DayOf({2025, 10, 31})).at(0).Key, "halloween");
    EXPECT_TRUE(Weather::EventsOn(Calendar::DayOf({2025, 11, 1})).empty());
}

}  // namespace
}  // namespace Velquor::Server
