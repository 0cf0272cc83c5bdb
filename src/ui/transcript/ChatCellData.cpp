/*
 * Turns a session transcript into the rows that the chat list shows, and works out how tall a row
 * must be. Character and player messages are pushed in two batches and merged by creation time.
 * Coach rows and the closing rows go in after that, because their places follow from their
 * neighbours and not from the sort key. Heights are either fixed or built on the text height that
 * is stored in the row.
 */
#include "ui/transcript/ChatCellData.h"

namespace Velquor {
namespace {

using enum ChatCellData::CellType;

constexpr float SESSION_INFO_HEIGHT = 100;
constexpr float SUMMARY_HEIGHT = 210;
constexpr float CONTINUE_HINT_HEIGHT = 120;
// Both closing rows share this key, so their order comes from the order in which they are appended
// after the sort.
constexpr int64_t LAST_KEY = std::numeric_limits<int64_t>::max();

ChatRow CreateRow(ChatCellData::CellType type, int64_t key) {
    return std::make_shared<ChatCellData>(ChatCellData{.Type = type, .Index = key});
}

ChatRow CreateMessageRow(ChatCellData::CellType type, const std::string& speaker, const auto& message) {
    const ChatRow row = CreateRow(type, message.CreatedAt.ToUnixMilliseconds());
    row->Uuid = message.Uuid;
    row->Speaker = speaker;
    row->Message = message.TextWithTokenInfo;
    row->CreatedAt = message.CreatedAt;
    return row;
}

void InsertFeedback(std::vector<ChatRow>& rows, const SessionTranscriptDto::CoachInputFeedbackDto& feedback) {
    if (feedback.FeedbackForMessageUuid.empty())
        return Log::Warning("CoachInputFeedbackDto is missing FeedbackForMessageUuid");
    const auto message = std::ranges::find_if(rows, [&](const ChatRow& row) {
        return row->Type == PlayerMessage && row->Uuid == feedback.FeedbackForMessageUuid;
    });
    if (message == rows.end()) return Log::Warning("CoachInputFeedbackDto does not belong to a PlayerMessageDto");

    (*message)->IsGetFeedbackActive = true;
    const ChatRow coach = CreateCoachRow(**message, feedback.CreatedAt);
    coach->Uuid = feedback.Uuid;
    coach->Message.Text = feedback.Text;
    coach->LoadingText = feedback.LoadingText;
    const auto isFromCoach = [](const ChatRow& row) { return row->Type == CoachInputFeedback; };
    // Skips the coach rows already below the message, so several feedbacks keep the transcript's
    // order: after M and C1, C2 goes behind C1. The insertion may invalidate `message`, so it must
    // be the last use.
    rows.insert(std::find_if_not(std::next(message), rows.end(), isFromCoach), coach);
}

}  // namespace

// A text height of 60 gives 60 + 55 = 115 collapsed and 115 + 85 = 200 expanded. A coach row
// without text keeps its loading size, expanded or not.
float ChatCellData::RequiredHeight() const {
    if (Type == SessionInfo) return SESSION_INFO_HEIGHT;
    if (Type == SessionSummaryInfo) return SUMMARY_HEIGHT;
    if (Type == ContinueHint) return CONTINUE_HINT_HEIGHT;
    if (Type == CoachInputFeedback && Message.Text.empty()) return COACH_FEEDBACK_LOADING_SIZE;
    return IsExpanded ? ExpandedSize() : CollapsedSize();
}

std::vector<ChatRow> CreateChatRows(const SessionTranscriptDto& transcript, bool hasContinueHint) {
    // Throws for a transcript without conversations.
    const auto& conversation = transcript.ConversationTranscripts.at(0);
    // Key 0 sorts before every message created after the Unix epoch.
    std::vector<ChatRow> rows{CreateRow(SessionInfo, 0)};
    for (const auto& message : conversation.CharacterMessages) {
        rows.push_back(CreateMessageRow(CharacterMessage, conversation.CharacterName, message));
    }
    for (const auto& message : conversation.PlayerMessages) {
        rows.push_back(CreateMessageRow(PlayerMessage, conversation.PlayerName, message));
        rows.back()->HasViolatedPolicy = message.HasViolatedPolicy;
    }
    // Being stable, it puts a character's message before a player's of the same millisecond, since
    // those were pushed first.
    std::ranges::stable_sort(rows, {}, &ChatCellData::Index);

    // After the sorting, so that no message of the same millisecond comes between a message and its feedback.
    for (const auto& feedback : conversation.CoachInputFeedbacks) InsertFeedback(rows, feedback);
    if (transcript.SessionSummary) rows.push_back(CreateRow(SessionSummaryInfo, LAST_KEY));
    if (hasContinueHint) rows.push_back(CreateRow(ContinueHint, LAST_KEY));
    return rows;
}

ChatRow CreateCoachRow(const ChatCellData& message, DateTime createdAt) {
    // The key may equal that of another message, so callers place the row by position and do not
    // sort again.
    const ChatRow row = CreateRow(CoachInputFeedback, message.Index + 1);
    row->Uuid = "loading";
    row->Speaker = ChatCellData::COACH_NAME;
    row->CreatedAt = createdAt;
    return row;
}

}  // namespace Velquor
