#pragma once

#include "records/session/SessionResults.h"
#include "server/conversation/Conversation.h"

namespace Velquor::Server {

/// The rules that turn answers into points, stars and coins.
namespace Scoring {

/// What a conversation's answers add up to.
struct Tally {
    int answers = 0;
    /// With the bonus for completing the mission.
    int basePoints = 0;
    int fluencyPoints = 0;
    int vocabularyPoints = 0;
    /// From 0 to 1.
    float fluency = 0;
    float vocabulary = 0;
    float spokenSeconds = 0;
    float meanDelay = 0;
    int words = 0;
    int distinctWords = 0;
    /// The words of answers that were given exactly as suggested.
    int suggestedWords = 0;
    int affection = 0;

    int Points() const { return basePoints + fluencyPoints + vocabularyPoints; }
};

/// Only an answer that moves the mission on earns anything: fluency for pace and promptness, vocabulary for words that
/// the learner has not yet used in the conversation.
PointsEarnedEventDto ScoreAnswer(const Conversation& conversation, const Message& answer, bool completesMission);

Tally AddUp(const Conversation& conversation);
/// `goal` is the number of the mission's turns.
StarRatingDto Stars(int points, int goal);
int Coins(int stars);
/// In percent of a mission level.
int MissionProgress(int stars, bool isComplete);

constexpr int COINS_PER_MISSION_LEVEL = 5;

}  // namespace Scoring

}  // namespace Velquor::Server
