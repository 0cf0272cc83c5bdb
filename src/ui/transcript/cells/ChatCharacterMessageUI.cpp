/*
 * Adds a portrait, a read-aloud button and word highlighting to the translatable message. The row
 * holds the reading state, and `UpdateReading` copies it to the button and the text on each fill
 * and refresh, so a recycled cell picks up a reading already under way. Taps leave as a static
 * event that carries the row.
 */
#include "ui/transcript/cells/ChatCharacterMessageUI.h"

#include "ui/common/images/CharacterProfileImage.h"
#include "ui/conversation/response/SpeechTextVisualizerUI.h"
#include "ui/transcript/buttons/ReadChatCharacterMessageButtonUI.h"

namespace Velquor {
namespace {

constexpr float TOP_INSET = 20;
constexpr float FOLLOWING_TOP_INSET = 10;

}  // namespace

VQ_REGISTER(ChatCharacterMessageUI);

void ChatCharacterMessageUI::Describe(Fields& fields) {
    ChatTranslatableMessageUI::Describe(fields);
    VQ_REQUIRED(fields, characterProfileImage, readMessageButtonUI, readMessageButtonReveal, speechTextVisualizerUI);
}

void ChatCharacterMessageUI::Created() {
    ChatTranslatableMessageUI::Created();
    Listen(readMessageButtonUI->OnButtonClicked, [this] { OnReadMessageClicked.Raise(ChatRow(_data)); });
}

void ChatCharacterMessageUI::Disabled() {
    ChatTranslatableMessageUI::Disabled();
    characterProfileImage->RemoveCurrentImageFromMemory();
}

void ChatCharacterMessageUI::OnInitialize(const ChatCellContext& context) {
    ChatTranslatableMessageUI::OnInitialize(context);
    UpdateReading();
    // Only the first of several messages in a row from the character has the portrait and the
    // inset of 20. The ones after it get 10.
    const bool showsPortrait = !context.isPreviousCellSameType;
    characterProfileImage->Self()->SetActive(showsPortrait);
    if (showsPortrait) characterProfileImage->Initialize(context.conversation.CharacterProfilePicture, false);
    SetTopInset(showsPortrait ? TOP_INSET : FOLLOWING_TOP_INSET);
}

void ChatCharacterMessageUI::RefreshCellView() {
    ChatTranslatableMessageUI::RefreshCellView();
    characterProfileImage->RefreshImage();
    UpdateReading();
}

void ChatCharacterMessageUI::OnSpeechSpeakWord(const WordSpeakInfo& info) {
    speechTextVisualizerUI->HandleSpeechSpeakWord(info);
}

std::vector<Ref<ChatRevealUI>> ChatCharacterMessageUI::OfferedButtons() const {
    std::vector<Ref<ChatRevealUI>> buttons = ChatTranslatableMessageUI::OfferedButtons();
    // Reading aloud is offered for each character message, so the button joins the expansion
    // without a condition.
    buttons.push_back(readMessageButtonReveal);
    return buttons;
}

void ChatCharacterMessageUI::UpdateReading() {
    using enum ReadChatCharacterMessageButtonUI::State;
    Reveal(readMessageButtonReveal);
    // Playback wins over loading: a row with both shows the stop icon.
    if (_data->Playback) {
        readMessageButtonUI->SetState(Playing);
        speechTextVisualizerUI->HandleSpeechPlaybackStarted(*_data->Playback);
    } else {
        readMessageButtonUI->SetState(_data->IsReadMessageLoading ? Loading : Idle);
        // Also clears the highlighting that a recycled cell may have kept from its previous row.
        speechTextVisualizerUI->HandleSpeechPlaybackFinished();
    }
}

}  // namespace Velquor
