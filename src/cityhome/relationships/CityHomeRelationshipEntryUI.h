/*
 * Declares a row whose look is derived from two stored values, the relationship and the
 * character's messages, so that events can redraw it later without new data.
 */
#pragma once

#include "engine/Engine.h"
#include "records/character/CharacterMessages.h"

namespace Velquor {

class ButtonUI;
class CharacterProfileImage;
class RelationshipIconUI;
class RelationshipMeterUI;
class TextField;
class TextLocalizationFixer;

/// A known character, with one action: reading the character's message if there is one, and else meeting.
class CityHomeRelationshipEntryUI : public Component {
public:
    using Message = NotificationCharacterMessageIndicatorGameDto;

    // Can be called again to reuse the row, since both values are replaced and everything is
    // redrawn. The messages must be this character's alone, because the row does not filter them.
    void Initialize(CharacterRelationshipGameDto relationshipDto, std::vector<Message> messages);

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void ShowCharacter();
    void UpdateButtonsAccordingToMessages();
    void HandleStartClicked();
    void HandleViewMessageClicked();
    void HandleMessageRead(const std::string& messageUuid);

    Ref<TextLocalizationFixer> nameText;
    Ref<TextLocalizationFixer> titleText;
    Ref<CharacterProfileImage> profileImage;
    Ref<RelationshipMeterUI> relationshipMeterUI;
    Ref<RelationshipIconUI> relationshipIcon;
    Ref<ButtonUI> startVornButton;
    Ref<ButtonUI> viewMessageButton;
    Ref<ButtonUI> viewUnreadMessageButton;
    Ref<TextField> unreadMessagesIndicatorText;

    // Empty until `Initialize`; drawing the character and the start click do nothing before that.
    std::optional<CharacterRelationshipGameDto> _relationshipDto;
    // The order decides which message a click opens.
    std::vector<Message> _messages;
};

}  // namespace Velquor
