#pragma once

#include "ui/conversation/ConversationFollower.h"

namespace Velquor {

class ButtonUI;
class FadeUI;

/// The button that leads to the summary. It comes up once the conversation is ready for that.
class EndSessionUI : public ConversationFollower {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Bind(ConversationController& conversation) override;

    void ShowIfReady();
    void Finish();

    Ref<ButtonUI> button;

    Ref<FadeUI> _fadeUI;
    bool _isReadyToFinish = false;
    bool _isRecognizedSpeechFocused = false;
    bool _finished = false;
};

}  // namespace Velquor
