#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class TextField;

/// Names the conversation and its character, while the developer statistics are switched on.
class DebugConversationInfoUI : public Component {
public:
    void SetText(std::string text);
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void HandleConversationStarted();

    Ref<CanvasGroup> alphaGroup;
    Ref<TextField> textField;
};

}  // namespace Velquor
