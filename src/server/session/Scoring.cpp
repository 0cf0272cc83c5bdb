/*
 * Scores a learner's answers, sums the points over a conversation and turns the sum into stars,
 * coins and mission progress. An answer is scored once, as it is given. AddUp later reads the
 * points back from the messages instead of working them out again. Its total is meant for Stars,
 * whose star count in turn feeds Coins and MissionProgress. The functions keep no state and change
 * none of their arguments.
 */
#include "server/session/Scoring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

constexpr int POINTS_FOR_EXACT = 20;
constexpr int POINTS_FOR_CLOSE = 15;
constexpr int POINTS_FOR_MISSION = 20;
// The most that vocabulary and fluency can each add to one answer.
constexpr int FULL_BONUS = 10;
constexpr int EXCELLENT_BONUS = 9;
constexpr int POINTS_PER_NEW_WORD = 2;

constexpr float FLUENT_WORDS_PER_SECOND = 2;
constexpr float PROMPT_SECONDS = 2;
constexpr float HESITANT_SECONDS = 12;

// The third value equals an exact answer with both bonuses full: 20 + 10 + 10 = 40.
constexpr std::array POINTS_PER_TURN_FOR_STARS = {15, 30, 40};
constexpr int COINS_FOR_ANY_STAR = 2;
constexpr int COINS_PER_STAR = 2;
constexpr int PROGRESS_PER_STAR = 15;
constexpr int PROGRESS_FOR_COMPLETION = 15;

// Also guards the division: a whole of 0 gives 0, so an answer without a duration gets no share
// for pace.
float Share(float part, float whole) {
    return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0;
}

// Pace and promptness weigh half each. Six words in 4 seconds give 6 / 8 = 0.75, a delay of 7
// seconds gives 5 / 10 = 0.5, and 10 * 1.25 / 2 = 6.25 rounds to 6.
int FluencyBonus(const Message& answer, size_t words) {
    const float pace = Share(static_cast<float>(words), answer.durationSeconds * FLUENT_WORDS_PER_SECOND);
    const float promptness = Share(HESITANT_SECONDS - answer.delaySeconds, HESITANT_SECONDS - PROMPT_SECONDS);
    return static_cast<int>(std::lround(FULL_BONUS * (pace + promptness) / 2));
}

// Rejected answers count too, so a word first said in one of them is no longer new afterwards.
std::set<std::string> WordsUsed(const Conversation& conversation) {
    std::set<std::string> used;
    for (const Message& message : conversation.messages) {
        if (!message.isFromLearner) continue;
        for (std::string& word : Tokenizer::Words(message.text)) used.insert(std::move(word));
    }
    return used;
}

}  // namespace

PointsEarnedEventDto Scoring::ScoreAnswer(const Conversation& conversation, const Message& answer,
                                          bool completesMission) {
    if (!answer.IsAccepted()) return {};
    const std::vector<std::string> words = Tokenizer::Words(answer.text);
    // The answer must not be among the conversation's messages yet, or none of its words would
    // count as new.
    std::set<std::string> used = WordsUsed(conversation);
    int newWords = 0;
    // A word repeated within the answer counts once, since its second insertion fails.
    for (const std::string& word : words) newWords += used.insert(word).second;

    const int base = answer.fit == Fit::Exact ? POINTS_FOR_EXACT : POINTS_FOR_CLOSE;
    const int objective = completesMission ? POINTS_FOR_MISSION : 0;
    // Five new words reach the cap. As the points come in twos, the excellent mark at 9 takes the
    // full 10 here.
    const int vocabulary = std::min(newWords * POINTS_PER_NEW_WORD, FULL_BONUS);
    const int fluency = FluencyBonus(answer, words.size());
    return {.AmountTotal = base + objective + vocabulary + fluency,
            .AmountBase = base,
            .AmountObjectiveBonus = objective,
            .AmountVocabularyBonus = vocabulary,
            .AmountFluencyBonus = fluency,
            .ExcellentVocabulary = vocabulary >= EXCELLENT_BONUS,
            .ExcellentFluency = fluency >= EXCELLENT_BONUS};
}

Scoring::Tally Scoring::AddUp(const Conversation& conversation) {
    Tally tally{.distinctWords = static_cast<int>(WordsUsed(conversation).size())};
    float delay = 0;
    for (const Message& answer : conversation.messages) {
        if (!answer.isFromLearner) continue;
        const int words = static_cast<int>(Tokenizer::Words(answer.text).size());
        ++tally.answers;
        tally.basePoints += answer.points.AmountBase + answer.points.AmountObjectiveBonus;
        tally.fluencyPoints += answer.points.AmountFluencyBonus;
        tally.vocabularyPoints += answer.points.AmountVocabularyBonus;
        tally.spokenSeconds += answer.durationSeconds;
        tally.words += words;
        tally.suggestedWords += answer.fit == Fit::Exact ? words : 0;
        tally.affection += answer.affection;
        delay += answer.delaySeconds;
    }
    // With no answers the sums are 0, and dividing by 1 keeps the averages at 0. Otherwise bonuses
    // of 6, 10 and 8 give a fluency of 24 / 30 = 0.8.
    const auto answers = static_cast<float>(std::max(tally.answers, 1));
    tally.fluency = Share(static_cast<float>(tally.fluencyPoints), answers * FULL_BONUS);
    tally.vocabulary = Share(static_cast<float>(tally.vocabularyPoints), answers * FULL_BONUS);
    tally.meanDelay = delay / answers;
    return tally;
}

// A goal of 4 sets the thresholds to 60, 120 and 160. 130 points then achieve 2 stars and a
// fraction of 1 + 1 + 10 / 40 = 2.25.
StarRatingDto Scoring::Stars(int points, int goal) {
    const auto [first, second, third] = POINTS_PER_TURN_FOR_STARS;
    StarRatingDto rating{
        .Star1Threshold = first * goal, .Star2Threshold = second * goal, .Star3Threshold = third * goal};
    int previous = 0;
    for (const int threshold : {rating.Star1Threshold, rating.Star2Threshold, rating.Star3Threshold}) {
        rating.StarsAchieved += points >= threshold;
        rating.StarsAchievedFraction +=
            Share(static_cast<float>(points - previous), static_cast<float>(threshold - previous));
        previous = threshold;
    }
    return rating;
}

// One, two and three stars give 4, 6 and 8 coins.
int Scoring::Coins(int stars) {
    return stars > 0 ? COINS_FOR_ANY_STAR + COINS_PER_STAR * stars : 0;
}

int Scoring::MissionProgress(int stars, bool isComplete) {
    return PROGRESS_PER_STAR * stars + (isComplete ? PROGRESS_FOR_COMPLETION : 0);
}

}  // namespace Velquor::Server
