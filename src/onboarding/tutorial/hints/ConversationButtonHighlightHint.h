#pragma once

#include "onboarding/tutorial/BaseTutorialHint.h"

namespace Velquor {

class ConversationButtonUI;

/// A cue that holds a conversation button in its hovered look.
class ConversationButtonHighlightHint : public BaseTutorialHint {
public:
    void Show() override;
    void Hide() override;

private:
    void Describe(Fields& fields) override;

    Ref<ConversationButtonUI> conversationButtonUI;

    bool _highlightHintActive = false;
};

}  // namespace Velquor
