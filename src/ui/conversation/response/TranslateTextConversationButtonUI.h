#pragma once

#include "ui/conversation/ActiveConversationBinding.h"
#include "ui/conversation/response/TranslateTextButtonUI.h"

namespace Velquor {

class ConversationButtonUI;

/// A translate button of the active conversation. The backend translates in the light of the character's latest line,
/// and every turn starts untranslated.
class TranslateTextConversationButtonUI : public TranslateTextButtonUI {
public:
    VQ_MEMBER_ENUM(Type, Response, Suggestion);

    void EnableTranslation() { SwitchTranslateOn(true); }
    /// Unlike the base's, which a click uses, this also keeps the button interactable while it is active.
    void SetActive(bool active);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Bind(ConversationController& conversation);
    Task<Response<TranslateTextResponseDto>> RequestTranslation(std::string text, std::string fromLanguageCode,
                                                                std::string toLanguageCode) override;

    Type textType = Type::Response;

    Ref<ConversationButtonUI> _conversationButton;
    ActiveConversationBinding _binding{*this};
};

}  // namespace Velquor
