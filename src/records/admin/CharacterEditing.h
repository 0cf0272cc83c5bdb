/*
 * Pairs a create request with an update request for each kind of character attribute and for
 * roles. Create requests hold plain values for what they require and optionals for the rest, while
 * update requests wrap their members in `std::optional`. Attributes inherit their common members
 * from a base, with a second base adding the female name, and `VQ_MEMBERS_AFTER` names the base
 * whose list comes before the struct's own. No update request carries the id of the record it
 * changes, so that id has to travel beside it.
 */
#pragma once

// The content editor's requests for character attributes and roles. A member of an update that is left empty keeps its
// value.

#include "records/character/CharacterAttributes.h"
#include "records/speech/Voices.h"

namespace VelquorShared {

// Members added here reach all the attribute create requests below, so add the optional twin to
// `UpdateCharacterAttributeBaseDto` at the same time.
struct CreateCharacterAttributeBaseDto {
    std::string Name;
    int LanguageId = 0;
    int Prevalence = 0;
    std::optional<std::string> PrevalenceModifier;

    VQ_MEMBERS(Name, LanguageId, Prevalence, PrevalenceModifier);
};

// Base for attributes whose name can have a female form; professions and traits use it.
// `NameFemale` is optional, so code that shows a name must be ready for `Name` alone.
struct CreateCharacterAttributeGenderedBaseDto : CreateCharacterAttributeBaseDto {
    std::optional<std::string> NameFemale;

    VQ_MEMBERS_AFTER(CreateCharacterAttributeBaseDto, NameFemale);
};

// Adds nothing to the base and so needs no member list of its own. The separate type still keeps a
// culture from being passed where another attribute is expected.
struct CreateCharacterCultureDto : CreateCharacterAttributeBaseDto {};

struct CreateCharacterHometownDto : CreateCharacterAttributeBaseDto {
    int CharacterCultureId = 0;
    std::string DialectKey;

    VQ_MEMBERS_AFTER(CreateCharacterAttributeBaseDto, CharacterCultureId, DialectKey);
};

struct CreateCharacterInterestDto : CreateCharacterAttributeBaseDto {
    std::optional<std::string> InterestKey;
    std::optional<std::string> MatchingProfileInterestKey;
    // The ids are a list of numbers, but the keys below are one text. The struct does not tie the
    // two together, so filling one leaves the other empty.
    std::optional<std::vector<int>> MatchingProfessionsIds;
    std::optional<std::string> MatchingProfessionKeys;

    VQ_MEMBERS_AFTER(CreateCharacterAttributeBaseDto, InterestKey, MatchingProfileInterestKey, MatchingProfessionsIds,
                     MatchingProfessionKeys);
};

struct CreateCharacterNameDto : CreateCharacterAttributeBaseDto {
    // The braces set the enum to its zero value; without them it would be indeterminate in a
    // default-initialised object.
    CharacterSex Sex{};

    VQ_MEMBERS_AFTER(CreateCharacterAttributeBaseDto, Sex);
};

struct CreateCharacterProfessionDto : CreateCharacterAttributeGenderedBaseDto {
    std::optional<std::string> ProfessionKey;
    int MinAge = 0;

    // The base named here must be the direct one. Naming `CreateCharacterAttributeBaseDto` instead
    // would pass over `NameFemale`.
    VQ_MEMBERS_AFTER(CreateCharacterAttributeGenderedBaseDto, ProfessionKey, MinAge);
};

struct CreateCharacterTraitDto : CreateCharacterAttributeGenderedBaseDto {
    std::optional<std::string> TraitKey;
    std::optional<std::vector<int>> MatchingInterestsIds;
    std::optional<std::string> MatchingInterestKeys;

    VQ_MEMBERS_AFTER(CreateCharacterAttributeGenderedBaseDto, TraitKey, MatchingInterestsIds, MatchingInterestKeys);
};

struct CreateCharacterVoiceDto : CreateCharacterAttributeBaseDto {
    CharacterSex Sex{};
    // The type is qualified because the member has the same name. Unqualified, the name would
    // change its meaning inside the struct, which compilers may reject. `Sex` needs no such care,
    // as its type is called `CharacterSex`.
    VelquorShared::VoiceProvider VoiceProvider{};
    VelquorShared::VoiceAgeCategory VoiceAgeCategory{};
    std::string VoiceKey;
    std::string DialectKey;
    int CharacterCultureId = 0;

    VQ_MEMBERS_AFTER(CreateCharacterAttributeBaseDto, Sex, VoiceProvider, VoiceAgeCategory, VoiceKey, DialectKey,
                     CharacterCultureId);
};

// The optionals separate "not mentioned" from a real zero: `Prevalence` holding 0 sets the
// prevalence to 0, while an empty `Prevalence` leaves it alone.
struct UpdateCharacterAttributeBaseDto {
    std::optional<std::string> Name;
    std::optional<int> LanguageId;
    std::optional<int> Prevalence;
    std::optional<std::string> PrevalenceModifier;

    VQ_MEMBERS(Name, LanguageId, Prevalence, PrevalenceModifier);
};

// Repeats the inheritance of the create side, so a gendered attribute is gendered in both
// requests.
struct UpdateCharacterAttributeGenderedBaseDto : UpdateCharacterAttributeBaseDto {
    std::optional<std::string> NameFemale;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeBaseDto, NameFemale);
};

struct UpdateCharacterCultureDto : UpdateCharacterAttributeBaseDto {};

struct UpdateCharacterHometownDto : UpdateCharacterAttributeBaseDto {
    std::optional<int> CharacterCultureId;
    std::optional<std::string> DialectKey;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeBaseDto, CharacterCultureId, DialectKey);
};

struct UpdateCharacterInterestDto : UpdateCharacterAttributeBaseDto {
    std::optional<std::string> InterestKey;
    std::optional<std::string> MatchingProfileInterestKey;
    // An optional that holds an empty list is not the same as an empty optional: the first is a
    // value, the second means no change.
    std::optional<std::vector<int>> MatchingProfessionsIds;
    std::optional<std::string> MatchingProfessionKeys;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeBaseDto, InterestKey, MatchingProfileInterestKey, MatchingProfessionsIds,
                     MatchingProfessionKeys);
};

struct UpdateCharacterNameDto : UpdateCharacterAttributeBaseDto {
    // An optional instead of a zeroed enum, since the zero value is itself a valid `CharacterSex`
    // and could not stand for "unchanged".
    std::optional<CharacterSex> Sex;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeBaseDto, Sex);
};

struct UpdateCharacterProfessionDto : UpdateCharacterAttributeGenderedBaseDto {
    std::optional<std::string> ProfessionKey;
    std::optional<int> MinAge;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeGenderedBaseDto, ProfessionKey, MinAge);
};

struct UpdateCharacterTraitDto : UpdateCharacterAttributeGenderedBaseDto {
    std::optional<std::string> TraitKey;
    std::optional<std::vector<int>> MatchingInterestsIds;
    std::optional<std::string> MatchingInterestKeys;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeGenderedBaseDto, TraitKey, MatchingInterestsIds, MatchingInterestKeys);
};

struct UpdateCharacterVoiceDto : UpdateCharacterAttributeBaseDto {
    std::optional<CharacterSex> Sex;
    // Qualified for the same reason as in `CreateCharacterVoiceDto`.
    std::optional<VelquorShared::VoiceProvider> VoiceProvider;
    std::optional<VelquorShared::VoiceAgeCategory> VoiceAgeCategory;
    std::optional<std::string> VoiceKey;
    std::optional<std::string> DialectKey;
    std::optional<int> CharacterCultureId;

    VQ_MEMBERS_AFTER(UpdateCharacterAttributeBaseDto, Sex, VoiceProvider, VoiceAgeCategory, VoiceKey, DialectKey,
                     CharacterCultureId);
};

// Roles do not derive from the attribute base: they have no prevalence, but they belong to a
// scenario through `ScenarioId`.
struct CreateCharacterRoleDto {
    std::string Name;
    std::optional<std::string> NameFemale;
    std::string Key;
    std::optional<std::string> Context;
    std::optional<std::string> IconKey;
    std::optional<std::string> SpecialOutfitType;
    bool ShowRole = false;
    bool IsProfessional = false;
    bool RestrictMissionsIfStranger = false;
    int ScenarioId = 0;
    int LanguageId = 0;
    // As with the attributes, ids come as a list and keys as one text, and either can be absent.
    std::optional<std::vector<int>> RequiredProfessionIds;
    std::optional<std::string> RequiredProfessionKeys;

    VQ_MEMBERS(Name, NameFemale, Key, Context, IconKey, SpecialOutfitType, ShowRole, IsProfessional,
               RestrictMissionsIfStranger, ScenarioId, LanguageId, RequiredProfessionIds, RequiredProfessionKeys);
};

// `Context` comes after `SpecialOutfitType` here but before `IconKey` in the create request. Match
// the two by name, not by position.
struct UpdateCharacterRoleDto {
    std::optional<std::string> Name;
    std::optional<std::string> NameFemale;
    std::optional<std::string> Key;
    std::optional<std::string> IconKey;
    std::optional<std::string> SpecialOutfitType;
    std::optional<std::string> Context;
    std::optional<bool> ShowRole;
    std::optional<bool> IsProfessional;
    std::optional<bool> RestrictMissionsIfStranger = false;
    std::optional<int> ScenarioId;
    std::optional<int> LanguageId;
    std::optional<std::vector<int>> RequiredProfessionIds;
    std::optional<std::string> RequiredProfessionKeys;

    VQ_MEMBERS(Name, NameFemale, Key, IconKey, SpecialOutfitType, Context, ShowRole, IsProfessional,
               RestrictMissionsIfStranger, ScenarioId, LanguageId, RequiredProfessionIds, RequiredProfessionKeys);
};

// The text is the only thing that can be changed; there is no create request for details beside
// it.
struct UpdateCharacterDetailDto {
    std::optional<std::string> Text;

    VQ_MEMBERS(Text);
};

}  // namespace VelquorShared
