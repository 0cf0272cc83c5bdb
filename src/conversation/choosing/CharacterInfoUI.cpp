/*
 * Fills a character card from up to three records. The relationship supplies the name, title,
 * portrait, icon and meter, and its status decides whether the name is held back. The character
 * and the role are optional and matter only for the role line, which replaces the title when it is
 * shown.
 */
#include "conversation/choosing/CharacterInfoUI.h"

#include "engine/ui/graphics/Image.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/badges/people/RelationshipIconUI.h"
#include "ui/common/badges/people/RelationshipMeterUI.h"
#include "ui/common/images/CharacterProfileImage.h"
#include "ui/common/images/EmojiIconContainer.h"

namespace Velquor {

VQ_REGISTER(CharacterInfoUI);

void CharacterInfoUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, emojiIconContainer, nameText, titleText, roleWrapper, roleText, roleIconImage);
    VQ_REQUIRED(fields, characterProfileImage, relationshipIconUI, relationshipMeterUI);
    VQ_FIELDS(fields, titleWrapper);
    fields.SetMissingText("CharacterInfoUI cannot find required components");
}

void CharacterInfoUI::Initialize(const std::optional<CharacterGameDto>& character,
                                 const CharacterRelationshipGameDto& relationship,
                                 const std::optional<CharacterRoleGameDto>& role) {
    // All three conditions are needed: ShowRole dereferences both records, and the role itself can
    // ask to stay hidden.
    const bool showsRole = character && role && role->ShowRole;
    if (showsRole) ShowRole(*character, *role);
    // The wrapper is set in both cases, so filling the card again without a role hides the earlier
    // one.
    roleWrapper->SetActive(showsRole);
    // A card may keep its title loose, without a wrapper to hide.
    if (titleWrapper) titleWrapper->SetActive(!showsRole);

    const bool isStranger = relationship.RelationshipStatus == CharacterRelationshipStatus::Stranger;
    // For a stranger the name of the relationship status stands in for the character's name, and
    // the title becomes a fixed localized text.
    nameText->SetText(isStranger ? relationship.RelationshipStatusName : relationship.CharacterName);
    titleText->SetType(isStranger ? Localizor::TextType::Origin : Localizor::TextType::Target);
    titleText->SetText(isStranger ? Localizor::Text("Session", "choose_character.title_stranger")
                                  : relationship.CharacterTitle.value_or(""));

    characterProfileImage->Initialize(relationship.CharacterProfilePicture, isStranger);
    relationshipIconUI->Initialize(relationship.RelationshipStatus);
    relationshipMeterUI->SetValue(relationship.RelationshipLevel);
}

void CharacterInfoUI::ShowRole(const CharacterGameDto& character, const CharacterRoleGameDto& role) {
    emojiIconContainer->LoadEmojiIconIntoImage(role.IconKey.value_or(""), roleIconImage);
    const std::string femaleName = role.NameFemale.value_or("");
    // With the names "Waiter" and "Waitress", a female character gets "Waitress". If the female
    // name is null or empty, she gets "Waiter" too.
    roleText->SetText(character.CharacterSex == CharacterSex::Female && !femaleName.empty() ? femaleName : role.Name);
}

}  // namespace Velquor
