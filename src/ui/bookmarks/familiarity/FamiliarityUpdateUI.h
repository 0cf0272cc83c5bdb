#pragma once

#include "records/conversation/Conversation.h"
#include "ui/conversation/ConversationFollower.h"

namespace Velquor {

class FadeUI;
class FamiliarityUpdateItemUI;

/// Shows a toast for each saved word that the learner's last turn has raised to a higher tier. Batches are not queued:
/// the one that ends first takes all toasts with it. Template: bookmarks/TierToasts.
class FamiliarityUpdateUI : public ConversationFollower {
public:
    Task<> HandleFamiliarityUpdates(std::vector<FamiliarityUpdateDto> updates);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Bind(ConversationController& conversation) override;

    Task<> ShowUpdates(std::vector<FamiliarityUpdateDto> updates);
    void ClearAll();

    Ref<FamiliarityUpdateItemUI> itemTemplate;
    Ref<Object> container;
    float itemStagger = 0.15f;

    std::vector<Ref<FamiliarityUpdateItemUI>> _activeItems;
    Ref<FadeUI> _fadeUi;
};

}  // namespace Velquor
