#pragma once

#include "engine/core/DateTime.h"
#include "records/conversation/Conversation.h"

namespace Velquor::Server {

/// How an answer fits its turn. `Exact` and `Close` move the mission on. The numbers are stored.
VQ_ENUM(Fit, Miss, HelpRequest, Close, Exact);

struct Message {
    int id = 0;
    std::string uuid;
    bool isFromLearner = false;
    std::string text;
    /// For a character's line, the answers accepted so far; for the learner's, the turn that it answers, from 0.
    int step = 0;
    /// At least 2 ms after the message before it.
    DateTime createdAt;

    // The rest is for the learner's messages only.
    Fit fit = Fit::Miss;
    float durationSeconds = 0;
    float delaySeconds = 0;
    /// The two flags of excellence are not stored.
    PointsEarnedEventDto points;
    /// What the answer did to the character's liking: -1 to 2.
    int affection = 0;
    std::optional<std::string> feedbackUuid;
    std::optional<std::string> feedback;

    bool IsAccepted() const { return fit >= Fit::Close; }
};

struct Conversation {
    int64_t id = 0;
    std::string uuid;
    int64_t accountId = 0;
    std::string sessionUuid;
    std::string language;
    int characterId = 0;
    int roleId = 0;
    int missionId = 0;
    std::optional<std::string> spotUuid;
    bool isFinished = false;
    /// Oldest first. The first and the last are the character's.
    std::vector<Message> messages;

    /// The mission's progress.
    int Step() const { return messages.back().step; }
};

}  // namespace Velquor::Server
