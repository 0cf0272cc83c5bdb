#pragma once

#include "ui/conversation/response/ReadTextConversationButtonUI.h"

namespace Velquor {

/// Has the assistant read a suggestion, and slowly from the second time on.
class ReadSuggestionButtonUI : public ReadTextConversationButtonUI {
public:
    static inline Event<> OnReadSuggestionButtonPressed;

private:
    Ref<SpeechSynthesisController> GetSpeechSynthesisController() override;
    void OnButtonClicked() override { OnReadSuggestionButtonPressed.Raise(); }
    UtteranceId SpeakText(const std::string& text) override;
    void OnSpeakText() override;
};

}  // namespace Velquor
