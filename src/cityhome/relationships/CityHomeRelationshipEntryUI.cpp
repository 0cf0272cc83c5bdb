/*
 * Shows one character and offers one of three buttons, chosen from the character's messages.
 * `Initialize` stores the relationship and the messages, then draws both; a language change
 * redraws only the character, and a read message updates only the buttons. Clicks are passed on to
 * `CityHomeState`, which also announces when a message has been read.
 */
#include "cityhome/relationships/CityHomeRelationshipEntryUI.h"

#include "app/GameManager.h"
#include "cityhome/CityHomeState.h"
#include "engine/text/TextField.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/badges/people/RelationshipIconUI.h"
#include "ui/common/badges/people/RelationshipMeterUI.h"
#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/images/CharacterProfileImage.h"

namespace Velquor {

VQ_REGISTER(CityHomeRelationshipEntryUI);

void CityHomeRelationshipEntryUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, nameText, titleText, profileImage, relationshipMeterUI, relationshipIcon, startVornButton,
                viewMessageButton, viewUnreadMessageButton, unreadMessagesIndicatorText);
}

void CityHomeRelationshipEntryUI::Created() {
    Listen(startVornButton->OnButtonClicked, &CityHomeRelationshipEntryUI::HandleStartClicked);
    Listen(viewMessageButton->OnButtonClicked, &CityHomeRelationshipEntryUI::HandleViewMessageClicked);
    Listen(viewUnreadMessageButton->OnButtonClicked, &CityHomeRelationshipEntryUI::HandleViewMessageClicked);
    Listen(CityHomeState::OnNotificationCharacterMessageRead, &CityHomeRelationshipEntryUI::HandleMessageRead);
    Listen(LocalizationManager::OnOriginLanguageChanged, &CityHomeRelationshipEntryUI::ShowCharacter);
}

void CityHomeRelationshipEntryUI::Initialize(CharacterRelationshipGameDto relationshipDto,
                                             std::vector<Message> messages) {
    _relationshipDto = std::move(relationshipDto);
    _messages = std::move(messages);
    ShowCharacter();
    UpdateButtonsAccordingToMessages();
}

void CityHomeRelationshipEntryUI::ShowCharacter() {
    // A language change can reach a row that has not been initialized.
    if (!_relationshipDto) return;
    const CharacterRelationshipGameDto& relationship = *_relationshipDto;
    nameText->SetText(relationship.CharacterName);
    // The title is optional, and its field is hidden without one so that a previous character's
    // title does not remain.
    titleText->Self()->SetActive(relationship.CharacterTitle.has_value());
    if (relationship.CharacterTitle) titleText->SetText(*relationship.CharacterTitle);
    profileImage->Initialize(relationship.CharacterProfilePicture, false);
    relationshipMeterUI->SetValue(relationship.RelationshipLevel);
    relationshipIcon->Initialize(relationship.RelationshipStatus);
}

void CityHomeRelationshipEntryUI::UpdateButtonsAccordingToMessages() {
    // The conditions below exclude each other and cover every case: no message gives the start
    // button, two read ones the view button, and one read with one unread the unread button and
    // "1".
    const auto unread = std::ranges::count(_messages, false, &Message::IsRead);
    startVornButton->Self()->SetActive(_messages.empty());
    viewMessageButton->Self()->SetActive(!_messages.empty() && unread == 0);
    viewUnreadMessageButton->Self()->SetActive(unread > 0);
    unreadMessagesIndicatorText->SetText(std::to_string(unread));
}

void CityHomeRelationshipEntryUI::HandleStartClicked() {
    if (_relationshipDto) GameManager::Instance->CityHomeState->HandleStartVornWithCharacterClicked(*_relationshipDto);
}

void CityHomeRelationshipEntryUI::HandleViewMessageClicked() {
    if (_messages.empty()) return;
    const auto unread = std::ranges::find(_messages, false, &Message::IsRead);
    // The first unread message goes first, and with none left the first in the list is used. For
    // read, unread, unread this picks the second.
    const Message& message = unread == _messages.end() ? _messages.front() : *unread;
    GameManager::Instance->CityHomeState->HandleViewCharacterMessageClicked(message.NotificationCharacterMessageUuid);
}

void CityHomeRelationshipEntryUI::HandleMessageRead(const std::string& messageUuid) {
    const auto message = std::ranges::find(_messages, messageUuid, &Message::NotificationCharacterMessageUuid);
    // The event can concern another character's message, which is not in this row's list.
    if (message == _messages.end()) return;
    // Marking the stored message changes the count without a reload: of two unread messages,
    // reading one leaves "1", and reading the other brings the plain view button.
    message->IsRead = true;
    UpdateButtonsAccordingToMessages();
}

}  // namespace Velquor
