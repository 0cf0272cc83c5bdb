/*
 * Keeps conversations, their messages and what the recogniser heard in SQLite, and turns rows back
 * into objects. A caller works on a loaded Conversation, and the methods that take one change both
 * the object and its rows, so the two stay in step without loading again. Add comes before Append,
 * because messages are stored under the id that Add fills in. Reads of whole conversations go
 * through Load, which brings the messages along in the order they were appended. Removing a
 * session or an account deletes only conversation rows and leaves the rest to the cascades in the
 * schema.
 */
#include "server/conversation/ConversationStore.h"

#include "engine/core/Guid.h"
#include "server/http/HttpError.h"
#include "server/store/Database.h"

namespace Velquor::Server {
namespace {

/// The app orders a transcript by time, and puts the coach's comments between the messages.
constexpr int MESSAGE_SPACING_MS = 2;

// SQLite follows the cascades only on a connection that has foreign keys enabled. The UNIQUE on
// conversations.uuid is needed for utterances to refer to it. AUTOINCREMENT keeps the id of a
// deleted message from being given out again, so a higher id means a later message even after
// Withdraw has removed the newest ones.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS conversations (
        id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, account_id INTEGER NOT NULL, session_uuid TEXT NOT NULL,
        language TEXT NOT NULL, character_id INTEGER NOT NULL, role_id INTEGER NOT NULL, mission_id INTEGER NOT NULL,
        spot_uuid TEXT, is_finished INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS conversations_by_session ON conversations (session_uuid);
    CREATE INDEX IF NOT EXISTS conversations_by_account ON conversations (account_id);

    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY AUTOINCREMENT, uuid TEXT NOT NULL,
        conversation_id INTEGER NOT NULL REFERENCES conversations ON DELETE CASCADE,
        is_from_learner INTEGER NOT NULL, text TEXT NOT NULL, step INTEGER NOT NULL, created_at INTEGER NOT NULL,
        fit INTEGER NOT NULL, duration REAL NOT NULL, delay REAL NOT NULL, total_points INTEGER NOT NULL,
        base_points INTEGER NOT NULL, objective_points INTEGER NOT NULL, vocabulary_points INTEGER NOT NULL,
        fluency_points INTEGER NOT NULL, affection INTEGER NOT NULL, feedback_uuid TEXT, feedback TEXT);
    CREATE INDEX IF NOT EXISTS messages_by_conversation ON messages (conversation_id);

    CREATE TABLE IF NOT EXISTS utterances (
        uuid TEXT PRIMARY KEY, conversation_uuid TEXT NOT NULL REFERENCES conversations (uuid) ON DELETE CASCADE,
        step INTEGER NOT NULL, text TEXT NOT NULL, confidence REAL NOT NULL DEFAULT 1);
)";

// Columns are read by name, so their order in the table doesn't matter. The two feedback fields
// are optional because they stay null until SetFeedback fills them.
Message ReadMessage(const Row& row) {
    return {.id = row.Int("id"),
            .uuid = row.Text("uuid"),
            .isFromLearner = row.Bool("is_from_learner"),
            .text = row.Text("text"),
            .step = row.Int("step"),
            .createdAt = row.Time("created_at"),
            .fit = row.As<Fit>("fit"),
            .durationSeconds = row.Float("duration"),
            .delaySeconds = row.Float("delay"),
            .points = {.AmountTotal = row.Int("total_points"),
                       .AmountBase = row.Int("base_points"),
                       .AmountObjectiveBonus = row.Int("objective_points"),
                       .AmountVocabularyBonus = row.Int("vocabulary_points"),
                       .AmountFluencyBonus = row.Int("fluency_points")},
            .affection = row.Int("affection"),
            .feedbackUuid = row.OptionalText("feedback_uuid"),
            .feedback = row.OptionalText("feedback")};
}

}  // namespace

// Runs at each start, on a new database as well as on one that already has data, so each statement
// must be harmless when its work is done already.
ConversationStore::ConversationStore(Database& database) : _database(database) {
    _database.Define(SCHEMA);
    // Utterances taken down before they were rated count as sure, as they did.
    const auto columns = _database.Query("SELECT name FROM pragma_table_info('utterances')");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so an older one gets the
    // column here. The check comes first because SQLite refuses to add a column that exists. A NOT
    // NULL column can be added only with a default that isn't null.
    if (!std::ranges::any_of(columns, [](const Row& column) { return column.Text("name") == "confidence"; })) {
        _database.Define("ALTER TABLE utterances ADD COLUMN confidence REAL NOT NULL DEFAULT 1");
    }
}

// The account is part of the query, so another account's conversation gives the same 404 as one
// that doesn't exist.
Conversation ConversationStore::Get(int64_t accountId, const std::string& uuid) const {
    const auto row =
        _database.QueryOne("SELECT * FROM conversations WHERE uuid = ? AND account_id = ?", uuid, accountId);
    if (!row) throw HttpError::NotFound("The conversation is unknown.");
    return Load(*row);
}

// An unknown session, or another account's, gives an empty list, not an error. Each conversation
// found costs one more query, for its messages.
std::vector<Conversation> ConversationStore::OfSession(int64_t accountId, const std::string& sessionUuid) const {
    std::vector<Conversation> conversations;
    for (const Row& row :
         _database.Query("SELECT * FROM conversations WHERE session_uuid = ? AND account_id = ? ORDER BY id",
                         sessionUuid, accountId)) {
        conversations.push_back(Load(row));
    }
    return conversations;
}

// Writes neither messages nor the finished flag: the row starts as unfinished by the column's
// default, and messages have to go through Append.
void ConversationStore::Add(Conversation& conversation) {
    conversation.uuid = Guid::New();
    conversation.id = _database.Insert(
        "INSERT INTO conversations (uuid, account_id, session_uuid, language, character_id, role_id, mission_id, "
        "spot_uuid) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        conversation.uuid, conversation.accountId, conversation.sessionUuid, conversation.language,
        conversation.characterId, conversation.roleId, conversation.missionId, conversation.spotUuid);
}

// The caller's message gets no ids, since it is taken by value; the returned reference is to the
// stored one. It points into the conversation's vector, so a later Append or Withdraw may leave it
// dangling.
const Message& ConversationStore::Append(Conversation& conversation, Message message) {
    message.uuid = Guid::New();
    message.createdAt = DateTime::UtcNow();
    if (!conversation.messages.empty()) {
        // Keeps times strictly rising even when two messages come within the same millisecond or
        // the clock steps back. With the last message at 500 ms, one appended at 501 ms is moved
        // to 502, which leaves 501 free for a comment in between; one appended at 510 keeps its
        // time.
        const DateTime earliest = conversation.messages.back().createdAt.AddMilliseconds(MESSAGE_SPACING_MS);
        message.createdAt = std::max(message.createdAt, earliest);
    }
    const PointsEarnedEventDto& points = message.points;
    message.id = static_cast<int>(_database.Insert(
        "INSERT INTO messages (uuid, conversation_id, is_from_learner, text, step, created_at, fit, duration, delay, "
        "total_points, base_points, objective_points, vocabulary_points, fluency_points, affection) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        message.uuid, conversation.id, message.isFromLearner, message.text, message.step, message.createdAt,
        message.fit, message.durationSeconds, message.delaySeconds, points.AmountTotal, points.AmountBase,
        points.AmountObjectiveBonus, points.AmountVocabularyBonus, points.AmountFluencyBonus, message.affection));
    // The vector grows only after the insert, so an insert that throws leaves the conversation as
    // it was.
    return conversation.messages.emplace_back(std::move(message));
}

// Works in both directions, so a finished conversation can be opened again.
void ConversationStore::SetFinished(Conversation& conversation, bool isFinished) {
    conversation.isFinished = isFinished;
    _database.Execute("UPDATE conversations SET is_finished = ? WHERE id = ?", isFinished, conversation.id);
}

// The message must have been appended before, as its row is found by id. Each call gives a new
// uuid, so replaced feedback no longer goes by its former one.
void ConversationStore::SetFeedback(Message& message, std::string feedback) {
    message.feedbackUuid = Guid::New();
    message.feedback = std::move(feedback);
    _database.Execute("UPDATE messages SET feedback_uuid = ?, feedback = ? WHERE id = ?", message.feedbackUuid,
                      message.feedback, message.id);
}

// Relies on ids rising in the order of appending. They are shared by all conversations and so may
// have gaps: of messages 7, 9 and 12, withdrawing 9 leaves 7. The condition on the conversation
// spares later messages of others. Utterances and the finished flag stay untouched.
void ConversationStore::Withdraw(Conversation& conversation, int messageId) {
    _database.Execute("DELETE FROM messages WHERE conversation_id = ? AND id >= ?", conversation.id, messageId);
    std::erase_if(conversation.messages, [&](const Message& message) { return message.id >= messageId; });
}

// Doesn't ask whose session it is, so the caller has to have settled that.
void ConversationStore::RemoveSession(const std::string& sessionUuid) {
    _database.Execute("DELETE FROM conversations WHERE session_uuid = ?", sessionUuid);
}

void ConversationStore::RemoveAccount(int64_t accountId) {
    _database.Execute("DELETE FROM conversations WHERE account_id = ?", accountId);
}

// The insert selects from conversations, so it writes no row when the conversation is gone, where
// plain values would break the foreign key. The uuid is returned all the same, and GetUtterance
// then answers it with a 404.
std::string ConversationStore::AddUtterance(const Utterance& utterance) {
    const std::string uuid = Guid::New();
    // The conversation may have been discarded while the recogniser was at work.
    _database.Execute(
        "INSERT INTO utterances (uuid, conversation_uuid, step, text, confidence) "
        "SELECT ?, uuid, ?, ?, ? FROM conversations WHERE uuid = ?",
        uuid, utterance.step, utterance.text, utterance.confidence, utterance.conversationUuid);
    return uuid;
}

ConversationStore::Utterance ConversationStore::GetUtterance(const std::string& uuid) const {
    const auto row = _database.QueryOne("SELECT * FROM utterances WHERE uuid = ?", uuid);
    if (!row) throw HttpError::NotFound("The utterance is unknown.");
    // The values are matched to the struct's members by position, so their order must follow its
    // declaration.
    return {row->Text("conversation_uuid"), row->Int("step"), row->Text("text"), row->Float("confidence")};
}

std::optional<ConversationStore::Utterance> ConversationStore::FindUtterance(const std::string& conversationUuid,
                                                                             int step, const std::string& text) const {
    // The uuids are random and say nothing of age, so the rowid decides which is the latest. The
    // text must match exactly, including case and punctuation.
    const auto row = _database.QueryOne(
        "SELECT * FROM utterances WHERE conversation_uuid = ? AND step = ? AND text = ? ORDER BY rowid DESC LIMIT 1",
        conversationUuid, step, text);
    if (!row) return std::nullopt;
    return Utterance{row->Text("conversation_uuid"), row->Int("step"), row->Text("text"), row->Float("confidence")};
}

Conversation ConversationStore::Load(const Row& row) const {
    Conversation conversation{.id = row.Long("id"),
                              .uuid = row.Text("uuid"),
                              .accountId = row.Long("account_id"),
                              .sessionUuid = row.Text("session_uuid"),
                              .language = row.Text("language"),
                              .characterId = row.Int("character_id"),
                              .roleId = row.Int("role_id"),
                              .missionId = row.Int("mission_id"),
                              .spotUuid = row.OptionalText("spot_uuid"),
                              .isFinished = row.Bool("is_finished")};
    // Append takes the last element for the latest message when it spaces the times, so this order
    // matters beyond display.
    for (const Row& message :
         _database.Query("SELECT * FROM messages WHERE conversation_id = ? ORDER BY id", conversation.id)) {
        conversation.messages.push_back(ReadMessage(message));
    }
    return conversation;
}

}  // namespace Velquor::Server
