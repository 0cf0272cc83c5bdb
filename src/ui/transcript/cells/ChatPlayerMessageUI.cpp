/*
 * Adds a portrait and a feedback button to the translatable message. `ShouldShowGetFeedbackButton`
 * decides on the button both at rest and during the expansion, so the two agree. The cell only
 * raises the tap with its row and takes the loading and active flags back from that row on the
 * next fill or refresh.
 */
#include "ui/transcript/cells/ChatPlayerMessageUI.h"

#include "ui/common/images/PlayerProfileImage.h"
#include "ui/transcript/buttons/GetFeedbackChatButtonUI.h"

namespace Velquor {

VQ_REGISTER(ChatPlayerMessageUI);

void ChatPlayerMessageUI::Describe(Fields& fields) {
    ChatTranslatableMessageUI::Describe(fields);
    VQ_REQUIRED(fields, playerProfileImage, getFeedbackButtonUI, getFeedbackButtonReveal);
}

void ChatPlayerMessageUI::Created() {
    ChatTranslatableMessageUI::Created();
    Listen(getFeedbackButtonUI->OnButtonClicked, [this] { OnGetFeedbackClicked.Raise(ChatRow(_data)); });
}

void ChatPlayerMessageUI::Disabled() {
    ChatTranslatableMessageUI::Disabled();
    playerProfileImage->RemoveCurrentImageFromMemory();
}

void ChatPlayerMessageUI::OnInitialize(const ChatCellContext& context) {
    ChatTranslatableMessageUI::OnInitialize(context);
    playerProfileImage->Initialize(context.conversation.PlayerProfilePicture);
    UpdateGetFeedbackButtonUI();
}

void ChatPlayerMessageUI::RefreshCellView() {
    ChatTranslatableMessageUI::RefreshCellView();
    playerProfileImage->RefreshImage();
    UpdateGetFeedbackButtonUI();
}

std::vector<Ref<ChatRevealUI>> ChatPlayerMessageUI::OfferedButtons() const {
    std::vector<Ref<ChatRevealUI>> buttons = ChatTranslatableMessageUI::OfferedButtons();
    // Left out when not offered, or expanding the message would fade in a button that should stay
    // hidden.
    if (ShouldShowGetFeedbackButton()) buttons.push_back(getFeedbackButtonReveal);
    return buttons;
}

bool ChatPlayerMessageUI::ShouldShowGetFeedbackButton() const {
    // Needs a message that has an id, broke no policy and has no active feedback yet.
    return !_data->IsGetFeedbackActive && !_data->HasViolatedPolicy && !_data->Uuid.empty();
}

void ChatPlayerMessageUI::UpdateGetFeedbackButtonUI() {
    using enum GetFeedbackChatButtonUI::State;
    const auto restingState = _data->IsGetFeedbackActive ? Active : Idle;
    // Loading comes before the resting state, so the spinner shows whatever `IsGetFeedbackActive`
    // says.
    getFeedbackButtonUI->SetState(_data->IsGetFeedbackLoading ? Loading : restingState);
    Reveal(getFeedbackButtonReveal, ShouldShowGetFeedbackButton());
}

}  // namespace Velquor
