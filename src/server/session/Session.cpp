/*
 * Keeps sessions as rows of the sessions table and takes them from open to closed. Open stores a
 * new one after discarding the one left open in the same city, and Close records the outcome once.
 * Lookups filter by account, so one learner cannot load another's session.
 */
#include "server/session/Session.h"

#include "engine/core/Guid.h"
#include "server/conversation/ConversationStore.h"

namespace Velquor::Server {
namespace {

Session Read(const Row& row) {
    return {.uuid = row.Text("uuid"),
            .cityId = row.Int("city_id"),
            .levelId = row.Int("level_id"),
            .state = row.As<SessionState>("state"),
            .specialKey = row.OptionalText("special_key"),
            .proposedMissionId = row.OptionalInt("proposed_mission_id"),
            .rankAtStart = row.Int("rank_at_start")};
}

std::optional<Session> FindOpen(const Learner& learner, int cityId) {
    const auto row =
        learner.database.QueryOne("SELECT * FROM sessions WHERE account_id = ? AND city_id = ? AND state = ?",
                                  learner.id, cityId, SessionState::Open);
    return row ? std::optional(Read(*row)) : std::nullopt;
}

}  // namespace

Session Session::Get(const Learner& learner, const std::string& uuid) {
    const auto row =
        learner.database.QueryOne("SELECT * FROM sessions WHERE uuid = ? AND account_id = ?", uuid, learner.id);
    if (!row) throw HttpError::NotFound("The session is unknown.");
    return Read(*row);
}

std::optional<Session> Session::FindResumable(const Learner& learner, int cityId) {
    const auto session = FindOpen(learner, cityId);
    // An open session without a conversation stays open but is not offered. The next Open in the
    // city discards it.
    return session && !learner.conversations.OfSession(learner.id, session->uuid).empty() ? session : std::nullopt;
}

void Session::Open(const Learner& learner) {
    // This has to come before the insert, or the city would have two open sessions and FindOpen
    // could return either.
    if (auto abandoned = FindOpen(learner, cityId)) abandoned->Close(learner, SessionState::Discarded);
    uuid = Guid::New();
    learner.database.Execute(
        "INSERT INTO sessions (uuid, account_id, city_id, level_id, state, special_key, proposed_mission_id, "
        "rank_at_start) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        uuid, learner.id, cityId, levelId, state, specialKey, proposedMissionId, rankAtStart);
}

void Session::Close(const Learner& learner, SessionState outcome) {
    // The first outcome stands, so a late discard cannot remove the conversations of a finished
    // session.
    if (state != SessionState::Open) return;
    state = outcome;
    learner.database.Execute("UPDATE sessions SET state = ? WHERE uuid = ?", state, uuid);
    if (state == SessionState::Discarded) learner.conversations.RemoveSession(uuid);
}

Conversation Session::GetConversation(const Learner& learner) const {
    auto conversations = learner.conversations.OfSession(learner.id, uuid);
    if (conversations.empty()) throw HttpError::Conflict("The session has no conversation.");
    // Relies on OfSession listing the conversations from oldest to latest.
    return std::move(conversations.back());
}

}  // namespace Velquor::Server
