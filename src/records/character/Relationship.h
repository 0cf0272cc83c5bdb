#pragma once

#include "records/profile/Pictures.h"

namespace VelquorShared {

/// The values are not in order of closeness.
VQ_ENUM(CharacterRelationshipStatus, Acquaintance, Friend, BestFriend, Enemy, Nemesis, Stranger);

/// The learner's relationship with one character.
struct CharacterRelationshipGameDto {
    std::string CharacterUuid;
    std::string CharacterName;
    std::optional<std::string> CharacterTitle;
    std::optional<CharacterProfilePictureDto> CharacterProfilePicture;
    /// From -1 to 1.
    float RelationshipLevel = 0;
    CharacterRelationshipStatus RelationshipStatus{};
    std::string RelationshipStatusName;

    VQ_MEMBERS(CharacterUuid, CharacterName, CharacterTitle, CharacterProfilePicture, RelationshipLevel,
               RelationshipStatus, RelationshipStatusName);
};

}  // namespace VelquorShared
