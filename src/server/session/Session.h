#pragma once

#include "server/account/Learner.h"
#include "server/conversation/Conversation.h"

namespace Velquor::Server {

/// The numbers are stored.
VQ_ENUM(SessionState, Open, Finished, Discarded);

/// One visit to a level. A learner has at most one open session in a city.
struct Session {
    static constexpr const char* INTRO_KEY = "intro";

    std::string uuid;
    int cityId = 0;
    int levelId = 0;
    SessionState state = SessionState::Open;
    std::optional<std::string> specialKey;
    /// The intro's mission, or the one that a character's message named.
    std::optional<int> proposedMissionId;
    int rankAtStart = 0;

    /// Throws a 404 for one that is unknown or another account's.
    static Session Get(const Learner& learner, const std::string& uuid);
    /// The open one, if a conversation has begun in it.
    static std::optional<Session> FindResumable(const Learner& learner, int cityId);

    /// Gives it a uuid and stores it, in place of any that was left open.
    void Open(const Learner& learner);
    /// Does nothing to one that is closed already. Discarding drops its conversations.
    void Close(const Learner& learner, SessionState outcome);

    const Level& GetLevel(const Content& content) const { return Require(content.levels, &Level::id, levelId); }
    /// The latest, which is the one that counts. Throws a 409 when none has begun.
    Conversation GetConversation(const Learner& learner) const;
};

}  // namespace Velquor::Server
