/*
 * Splits a translation into two tasks: the request, kept in the message, and `_wait`, kept in this
 * button. Stopping the wait leaves the request running, so a button that gets the message later
 * can join it.
 */
#include "ui/transcript/buttons/TranslateTextTranscriptButtonUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"

namespace Velquor {

VQ_REGISTER(TranslateTextTranscriptButtonUI);

void TranslateTextTranscriptButtonUI::SetMessage(ChatRow message, std::shared_ptr<TranslationsCache> cache) {
    _message = std::move(message);
    _cache = cache;
    SetExternalTranslationsCache(std::move(cache));
}

void TranslateTextTranscriptButtonUI::RestoreFromMessage() {
    // The wait may belong to the message shown before, so it ends before the new state is applied.
    StopWaiting();
    SetActiveState(_message->IsTranslationActive);
    SetLayoutToActive(_message->IsTranslationActive);
    if (_message->IsTranslationActive || !_message->TranslationRequest.IsDone()) TranslateText(_message->Message.Text);
}

void TranslateTextTranscriptButtonUI::StopWaiting() {
    if (_wait.IsDone()) return;
    _wait.Stop();
    SetLoading(false);
}

Task<Response<TranslateTextResponseDto>> TranslateTextTranscriptButtonUI::RequestTranslation(
    std::string text, std::string fromLanguageCode, std::string toLanguageCode) {
    // A request still running for this message is joined instead of being sent twice.
    if (_message->TranslationRequest.IsDone())
        _message->TranslationRequest = Translate(_message, {text, _message->Uuid, fromLanguageCode, toLanguageCode});
    return _wait = WaitFor(_message->TranslationRequest);
}

// Holds its own reference to the row, so the flag lands on the message that was asked about even
// if `_message` has changed during the request.
Task<Response<TranslateTextResponseDto>> TranslateTextTranscriptButtonUI::Translate(
    ChatRow message, TranslateConversationMessageDto request) {
    const Reply response =
        co_await GameManager::Instance->NetworkManager->TranslateConversationMessage(request).Start();
    if (response.IsSuccess()) {
        (*_cache)[request.Text] = response.Body;
        message->IsTranslationActive = true;
    }
    co_return response;
}

Task<Response<TranslateTextResponseDto>> TranslateTextTranscriptButtonUI::WaitFor(Task<Reply> request) {
    co_return co_await request;
}

}  // namespace Velquor
