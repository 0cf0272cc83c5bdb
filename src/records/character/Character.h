#pragma once

#include "records/character/Appearance.h"
#include "records/character/CharacterAttributes.h"
#include "records/character/Relationship.h"
#include "records/profile/Pictures.h"
#include "records/speech/Voices.h"

namespace VelquorShared {

/// Something about a character that the backend's prompts remember.
struct CharacterDetailDto {
    int Id = 0;
    std::string Key;
    std::string Text;
    int CharacterId = 0;

    VQ_MEMBERS(Id, Key, Text, CharacterId);
};

/// A character as the backend stores it.
struct CharacterDto {
    int Id = 0;
    std::string Uuid;
    bool Active = false;
    VelquorShared::CharacterSex CharacterSex{};
    int Age = 0;
    int CharacterNameId = 0;
    int CharacterProfessionId = 0;
    int CharacterHometownId = 0;
    std::optional<int> CharacterResidenceTownId;
    int CharacterCultureId = 0;
    std::vector<int> CharacterInterestsIds;
    std::vector<int> CharacterTraitsIds;
    /// This and `CharacterVoice` are retired.
    int CharacterVoiceId = 0;
    std::optional<CharacterVoiceDto> CharacterVoice;
    int AzureVoiceId = 0;
    CharacterVoiceDto AzureVoice;
    std::optional<int> ElevenLabsVoiceId;
    std::optional<CharacterVoiceDto> ElevenLabsVoice;
    float VoicePitch = 0;
    float VoiceRate = 0;
    bool NeedsGlasses = false;

    VQ_MEMBERS(Id, Uuid, Active, CharacterSex, Age, CharacterNameId, CharacterProfessionId, CharacterHometownId,
               CharacterResidenceTownId, CharacterCultureId, CharacterInterestsIds, CharacterTraitsIds,
               CharacterVoiceId, CharacterVoice, AzureVoiceId, AzureVoice, ElevenLabsVoiceId, ElevenLabsVoice,
               VoicePitch, VoiceRate, NeedsGlasses);
};

/// What the app needs to dress and voice a character.
struct CharacterGameDto {
    int Id = 0;
    std::string Uuid;
    VelquorShared::CharacterSex CharacterSex{};
    int Age = 0;
    CharacterVoiceGameV2Dto CharacterVoiceV2;
    /// This and the three settings after it are retired in favour of `CharacterVoiceV2`.
    std::optional<CharacterVoiceDto> CharacterVoice;
    float VoicePitch = 0;
    float VoiceRate = 0;
    int ExtraPausesMs = 0;
    CharacterLooksDto CharacterLooks;
    CharacterOutfitDto CharacterOutfit;
    /// None until a headshot has been uploaded.
    std::optional<CharacterProfilePictureDto> CharacterProfilePicture;

    VQ_MEMBERS(Id, Uuid, CharacterSex, Age, CharacterVoiceV2, CharacterVoice, VoicePitch, VoiceRate, ExtraPausesMs,
               CharacterLooks, CharacterOutfit, CharacterProfilePicture);
};

/// A role as the backend stores it.
struct CharacterRoleDto {
    int Id = 0;
    std::string Name;
    std::string NameFemale;
    std::string Key;
    std::string Context;
    std::string IconKey;
    std::string SpecialOutfitType;
    bool ShowRole = false;
    bool IsProfessional = false;
    bool RestrictMissionsIfStranger = false;
    int ScenarioId = 0;
    int LanguageId = 0;
    std::vector<int> RequiredProfessionIds;
    std::optional<std::string> RequiredProfessionKeys;

    VQ_MEMBERS(Id, Name, NameFemale, Key, Context, IconKey, SpecialOutfitType, ShowRole, IsProfessional,
               RestrictMissionsIfStranger, ScenarioId, LanguageId, RequiredProfessionIds, RequiredProfessionKeys);
};

/// The role that a character plays at a level.
struct CharacterRoleGameDto {
    static constexpr const char* ROLE_KEY_CIVILIAN = "civilian";

    int Id = 0;
    std::string Name;
    std::optional<std::string> NameFemale;
    /// Chooses the character's spots on the stage.
    std::string Key;
    std::optional<std::string> IconKey;
    bool ShowRole = false;

    VQ_MEMBERS(Id, Name, NameFemale, Key, IconKey, ShowRole);
};

/// One of the characters whom a session offers.
struct SessionCharacterInfoDto {
    CharacterGameDto Character;
    CharacterRoleGameDto Role;
    CharacterRelationshipGameDto Relationship;

    VQ_MEMBERS(Character, Role, Relationship);
};

}  // namespace VelquorShared
