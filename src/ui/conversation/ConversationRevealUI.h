#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;
class ConversationController;

/// Keeps the interface of a conversation out of sight and out of reach until that conversation is the active one. The
/// session creates a conversation while the mission screen is still up, and announces it once the view is covered.
class ConversationRevealUI : public Component {
private:
    void Created() override;

    void HandleActiveConversationChanged(Ref<ConversationController> conversation);
    void SetRevealed(bool isRevealed);

    Ref<ConversationController> _conversation;
    Ref<CanvasGroup> _alphaGroup;
};

}  // namespace Velquor
