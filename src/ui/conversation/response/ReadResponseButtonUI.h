#pragma once

#include "ui/conversation/response/ReadTextConversationButtonUI.h"

namespace Velquor {

/// Has the character repeat its latest line, and more slowly from the second time on.
class ReadResponseButtonUI : public ReadTextConversationButtonUI {
public:
    static inline Event<> OnReadResponseButtonPressed;

private:
    Ref<SpeechSynthesisController> GetSpeechSynthesisController() override;
    void OnButtonClicked() override { OnReadResponseButtonPressed.Raise(); }
    UtteranceId SpeakText(const std::string& text) override;
    void OnSpeakText() override;
};

}  // namespace Velquor
