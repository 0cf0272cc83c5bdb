/*
 * Declares a chat message whose translation can be switched on and off, with the state kept in the
 * message data.
 */
#pragma once

#include "ui/transcript/cells/ChatMessageUI.h"

namespace Velquor {

class TranslateStateUI;
class TranslateTextTranscriptButtonUI;

/// A message in the target language, which its button turns into the translation and back.
class ChatTranslatableMessageUI : public ChatMessageUI {
public:
    // Static, so one subscription hears every cell; the ChatRow argument tells which message was
    // switched.
    static inline Event<ChatRow> OnTranslateMessageClicked;

    void RefreshCellView() override { UpdateTranslateButtonUI(); }

protected:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;
    void OnInitialize(const ChatCellContext& context) override;
    std::vector<Ref<ChatRevealUI>> OfferedButtons() const override;

private:
    // Reads _data without a null check, so the cell must have its message before a refresh or a
    // call to OfferedButtons.
    bool ShouldShowTranslateButton() const { return !_data->HasViolatedPolicy; }
    void UpdateTranslateButtonUI();
    void HandleTranslationActiveChanged(bool active);

    Ref<TranslateStateUI> translateStateUI;
    Ref<TranslateTextTranscriptButtonUI> translateButtonUI;
    Ref<ChatRevealUI> translateButtonReveal;
};

}  // namespace Velquor
