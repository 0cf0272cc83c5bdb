/*
 * Declares a cell whose feedback button depends on the row alone, so a fill and a refresh both end
 * in `UpdateGetFeedbackButtonUI`.
 */
#pragma once

#include "ui/transcript/cells/ChatTranslatableMessageUI.h"

namespace Velquor {

class GetFeedbackChatButtonUI;
class PlayerProfileImage;

/// The learner's message, about which the coach can be asked.
class ChatPlayerMessageUI : public ChatTranslatableMessageUI {
public:
    // Shared by all cells of this type. The row says which message is meant.
    static inline Event<ChatRow> OnGetFeedbackClicked;

    void RefreshCellView() override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;
    void OnInitialize(const ChatCellContext& context) override;
    std::vector<Ref<ChatRevealUI>> OfferedButtons() const override;

    // Reads the row afresh on each call, so it follows changes to the flags.
    bool ShouldShowGetFeedbackButton() const;
    void UpdateGetFeedbackButtonUI();

    Ref<PlayerProfileImage> playerProfileImage;
    Ref<GetFeedbackChatButtonUI> getFeedbackButtonUI;
    Ref<ChatRevealUI> getFeedbackButtonReveal;
};

}  // namespace Velquor
