#pragma once

#include "backend/Response.h"
#include "engine/Engine.h"
#include "records/conversation/Transcript.h"
#include "records/vocabulary/Translation.h"
#include "speech/synthesis/SpeechEvents.h"

namespace Velquor {

/// One row of the transcript. Cells come and go, so whatever the learner has done to a message is kept here.
struct ChatCellData {
    VQ_MEMBER_ENUM(CellType, CharacterMessage, PlayerMessage, CoachInputFeedback, SessionInfo, SessionSummaryInfo,
                   ContinueHint);

    static constexpr float MESSAGE_EXTRA_HEIGHT = 55;
    static constexpr float EXPANDED_EXTRA_HEIGHT = 85;
    static constexpr float COACH_FEEDBACK_LOADING_SIZE = 95;
    static constexpr const char* COACH_NAME = "Drennic";

    CellType Type{};
    /// The sort key.
    int64_t Index = 0;

    // Of a message, whoever wrote it.
    std::string Uuid;
    std::string Speaker;
    TextWithTokenInfoGameDto Message;
    DateTime CreatedAt;
    bool HasViolatedPolicy = false;
    /// What a coach row shows until it has a message.
    std::string LoadingText;

    bool IsExpanded = false;
    bool IsTranslationActive = false;
    bool IsReadMessageLoading = false;
    bool IsGetFeedbackActive = false;
    bool IsGetFeedbackLoading = false;
    /// Set while the message is heard.
    std::optional<SpeechPlaybackInfo> Playback;
    Task<Response<TranslateTextResponseDto>> TranslationRequest;
    float MessageTextHeight = 0;

    float CollapsedSize() const { return MessageTextHeight + MESSAGE_EXTRA_HEIGHT; }
    float ExpandedSize() const { return CollapsedSize() + EXPANDED_EXTRA_HEIGHT; }
    float RequiredHeight() const;
    bool IsMessage() const { return Type <= CellType::CoachInputFeedback; }
};

/// Flows hold a row, never its index, which changes when a coach row comes or goes.
using ChatRow = std::shared_ptr<ChatCellData>;

/// The rows of the transcript's first conversation, in the order shown.
std::vector<ChatRow> CreateChatRows(const SessionTranscriptDto& transcript, bool hasContinueHint);
/// A coach row for a learner's message, still without words.
ChatRow CreateCoachRow(const ChatCellData& message, DateTime createdAt);

}  // namespace Velquor
