/*
 * Declares a card that is filled by one Initialize call and keeps none of the records itself. It
 * only holds references to the widgets, which Describe binds and Initialize writes to.
 */
#pragma once

#include "engine/Engine.h"
#include "records/character/Character.h"

namespace Velquor {

class CharacterProfileImage;
class EmojiIconContainer;
class Image;
class RelationshipIconUI;
class RelationshipMeterUI;
class TextLocalizationFixer;

/// A character's portrait, name, title or role, and relationship with the learner. A stranger's name stays a secret.
class CharacterInfoUI : public Component {
public:
    void Initialize(const std::optional<CharacterGameDto>& character, const CharacterRelationshipGameDto& relationship,
                    const std::optional<CharacterRoleGameDto>& role);
    // With neither a character nor a role there is no role line, so this form shows the title.
    void Initialize(const CharacterRelationshipGameDto& relationship) { Initialize({}, relationship, {}); }

private:
    void Describe(Fields& fields) override;

    void ShowRole(const CharacterGameDto& character, const CharacterRoleGameDto& role);

    Ref<EmojiIconContainer> emojiIconContainer;
    Ref<TextLocalizationFixer> nameText;
    // May be empty, unlike the other references, so it has to be tested before use.
    Ref<Object> titleWrapper;
    Ref<TextLocalizationFixer> titleText;
    Ref<Object> roleWrapper;
    Ref<TextLocalizationFixer> roleText;
    Ref<Image> roleIconImage;
    Ref<CharacterProfileImage> characterProfileImage;
    Ref<RelationshipIconUI> relationshipIconUI;
    Ref<RelationshipMeterUI> relationshipMeterUI;
};

}  // namespace Velquor
