/*
 * Describes the values a character can be made of, such as names, hometowns and professions. The
 * records share one base with the id, name, language and weight, and a second base adds a female
 * name for values that need two forms. Each derived record that adds fields lists them through
 * `VQ_MEMBERS_AFTER`, which also names its direct base. `CharacterDto` refers to most of these
 * values by id but holds voices whole.
 */
#pragma once

// The weighted tables from which the backend draws a new character.

#include "records/speech/Voices.h"

namespace VelquorShared {

VQ_ENUM(CharacterSex, Male, Female);

struct CharacterAttributeBaseDto {
    int Id = 0;
    std::string Name;
    int LanguageId = 0;
    /// The weight of the value in a draw.
    int Prevalence = 0;
    std::optional<std::string> PrevalenceModifier;

    VQ_MEMBERS(Id, Name, LanguageId, Prevalence, PrevalenceModifier);
};

/// `Name` is the male form.
struct CharacterAttributeGenderedBaseDto : CharacterAttributeBaseDto {
    std::string NameFemale;

    VQ_MEMBERS_AFTER(CharacterAttributeBaseDto, NameFemale);
};

// Adds no fields, so the member list inherited from the base covers it fully.
struct CharacterCultureDto : CharacterAttributeBaseDto {};

struct CharacterHometownDto : CharacterAttributeBaseDto {
    int CharacterCultureId = 0;
    std::string DialectKey;

    // The first argument must be the direct base. If the struct is given another base, this has to
    // change with it.
    VQ_MEMBERS_AFTER(CharacterAttributeBaseDto, CharacterCultureId, DialectKey);
};

struct CharacterInterestDto : CharacterAttributeBaseDto {
    std::optional<std::string> InterestKey;
    std::optional<std::string> MatchingProfileInterestKey;
    std::vector<int> MatchingProfessionsIds;
    std::optional<std::string> MatchingProfessionKeys;

    VQ_MEMBERS_AFTER(CharacterAttributeBaseDto, InterestKey, MatchingProfileInterestKey, MatchingProfessionsIds,
                     MatchingProfessionKeys);
};

struct CharacterNameDto : CharacterAttributeBaseDto {
    CharacterSex Sex{};

    VQ_MEMBERS_AFTER(CharacterAttributeBaseDto, Sex);
};

struct CharacterProfessionDto : CharacterAttributeGenderedBaseDto {
    std::optional<std::string> ProfessionKey;
    int MinAge = 0;

    // Names the gendered base, not the plain one, so that `NameFemale` stays in the chain.
    VQ_MEMBERS_AFTER(CharacterAttributeGenderedBaseDto, ProfessionKey, MinAge);
};

struct CharacterTraitDto : CharacterAttributeGenderedBaseDto {
    std::optional<std::string> TraitKey;
    std::vector<int> MatchingInterestsIds;
    std::optional<std::string> MatchingInterestKeys;

    VQ_MEMBERS_AFTER(CharacterAttributeGenderedBaseDto, TraitKey, MatchingInterestsIds, MatchingInterestKeys);
};

struct CharacterVoiceDto : CharacterAttributeBaseDto {
    CharacterSex Sex{};
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    VelquorShared::VoiceProvider VoiceProvider{};
    VelquorShared::VoiceAgeCategory VoiceAgeCategory{};
    std::string VoiceKey;
    std::string DialectKey;
    int CharacterCultureId = 0;

    VQ_MEMBERS_AFTER(CharacterAttributeBaseDto, Sex, VoiceProvider, VoiceAgeCategory, VoiceKey, DialectKey,
                     CharacterCultureId);
};

}  // namespace VelquorShared
