/*
 * Specialises the translate button for a running conversation: requests carry the id of the
 * character's latest message, and the button resets whenever the conversation finishes loading a
 * turn. The base class still handles clicks, caching and display, and calls back into
 * `RequestTranslation` here when the cache has no answer.
 */
#include "ui/conversation/response/TranslateTextConversationButtonUI.h"

#include "app/GameManager.h"
#include "backend/NetworkManager.h"
#include "conversation/ConversationController.h"
#include "ui/conversation/buttons/ConversationButtonUI.h"

namespace Velquor {
namespace {

std::optional<std::string> LatestMessageUuid(const ConversationController& conversation) {
    const auto& line = conversation.GetLatestCharacterResponse();
    // A line without an id counts as no message, so an empty id is never sent.
    if (!line || line->MessageUuid == "") return {};
    return line->MessageUuid;
}

}  // namespace

VQ_REGISTER(TranslateTextConversationButtonUI);

void TranslateTextConversationButtonUI::Describe(Fields& fields) {
    TranslateTextButtonUI::Describe(fields);
    VQ_FIELDS(fields, textType);
}

void TranslateTextConversationButtonUI::Created() {
    TranslateTextButtonUI::Created();
    _conversationButton = Require<ConversationButtonUI>();
    _binding.Start([this](ConversationController& conversation) { Bind(conversation); });
}

void TranslateTextConversationButtonUI::Bind(ConversationController& conversation) {
    _binding.Follow(conversation.OnSpeakInConversationLoadingChanged, [this](bool loading) {
        // Acts at the end of loading only. Both calls are needed: the first drops the translated
        // state and the lock, the second ends the spinner and lets clicks through again.
        if (loading) return;
        SetActive(false);
        SetLoading(false);
    });
}

// Hides the base's method, which is not virtual, so the caller's type decides which one runs.
// `StudyTextPanelUI` holds this class and gets this version, while `ShowTranslation` in the base
// gets the base's.
void TranslateTextConversationButtonUI::SetActive(bool active) {
    TranslateTextButtonUI::SetActive(active);
    if (active) _conversationButton->SetInteractable(true);
    _conversationButton->SetInteractableLocked(active);
}

Task<Response<TranslateTextResponseDto>> TranslateTextConversationButtonUI::RequestTranslation(
    std::string text, std::string fromLanguageCode, std::string toLanguageCode) {
    const Ref<NetworkManager> network = GameManager::Instance->NetworkManager;
    const Ref<ConversationController> conversation = _binding.Conversation();
    // Looked up when the request starts. With no active conversation the request still goes out,
    // just without a message id.
    const std::optional<std::string> message = conversation ? LatestMessageUuid(*conversation) : std::nullopt;
    if (textType == Type::Response)
        co_return co_await network->TranslateConversationMessage({text, message, fromLanguageCode, toLanguageCode})
            .Start();
    co_return co_await network->TranslateConversationSuggestion({text, message, fromLanguageCode, toLanguageCode})
        .Start();
}

}  // namespace Velquor
