#pragma once

#include "ui/conversation/response/TranslateTextButtonUI.h"
#include "ui/transcript/ChatCellData.h"

namespace Velquor {

/// Translates one message of the transcript. The request belongs to the message, so it outlasts the recycling of the
/// cell, and whichever button has the message by then shows the result.
class TranslateTextTranscriptButtonUI : public TranslateTextButtonUI {
public:
    void SetMessage(ChatRow message, std::shared_ptr<TranslationsCache> cache);
    /// Takes up the message's state, without an event: translated, waiting or neither.
    void RestoreFromMessage();
    void StopWaiting();

private:
    using Reply = Response<TranslateTextResponseDto>;

    Task<Reply> RequestTranslation(std::string text, std::string fromLanguageCode, std::string toLanguageCode) override;
    Task<Reply> Translate(ChatRow message, TranslateConversationMessageDto request);
    Task<Reply> WaitFor(Task<Reply> request);

    ChatRow _message;
    std::shared_ptr<TranslationsCache> _cache;
    Task<Reply> _wait;
};

}  // namespace Velquor
