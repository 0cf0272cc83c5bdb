#pragma once

#include <unordered_map>

#include "engine/ui/controls/ListCell.h"
#include "ui/transcript/ChatCellData.h"

namespace Velquor {

/// By source text.
using TranslationsCache = std::unordered_map<std::string, TranslateTextResponseDto>;

/// What a cell needs besides its row. Valid only while the cell is being filled.
struct ChatCellContext {
    const SessionTranscriptDto& transcript;
    const SessionTranscriptDto::ConversationTranscriptDto& conversation;
    std::shared_ptr<TranslationsCache> translationsCache;
    /// Whether the cell is to measure its text into the row.
    bool calculateLayout = false;
    bool isPreviousCellSameType = false;
};

/// The base of the transcript's cells.
class ChatBaseCellUI : public ListCell {
public:
    void Initialize(ChatRow row, const ChatCellContext& context) {
        _data = std::move(row);
        OnInitialize(context);
    }

protected:
    virtual void OnInitialize(const ChatCellContext& context) {}

    ChatRow _data;
};

}  // namespace Velquor
