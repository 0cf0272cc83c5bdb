/*
 * Describes languages in two shapes and carries the choices a learner makes about one. The
 * learner's shape is the smaller: it leaves out the speech rate, the prompt name and the weather
 * code that the stored shape keeps. Requests name a language by its short name and not by its
 * numeric id. Skill, motivation and ambition each have their own request with an empty reply, so
 * they can be sent separately.
 */
#pragma once

#include "records/city/DevStatus.h"

namespace VelquorShared {

VQ_ENUM(SkillSelfAssessment, Beginner, Basic, Intermediate);
VQ_ENUM(LearningMotivation, Travel, Work, School, Relocation, Family, Personal, Other);
VQ_ENUM(LearningAmbition, Casual, Regular, Serious, Intense);

/// A language as it is shown to the learner.
struct LanguageGameDto {
    int Id = 0;
    /// The code by which the whole app knows the language.
    std::string ShortName;
    std::string EnglishName;
    std::string NativeName;
    bool IsLearnable = false;
    /// Whether this language writes the names of languages with a capital.
    bool CapitalizeLanguageNames = false;
    std::string Iso6391LanguageCode;
    // Kept apart from `TargetDevStatus`, so a language can be at one stage as the origin and at
    // another as the target. Either may be empty.
    std::optional<DevStatus> OriginDevStatus;
    std::optional<DevStatus> TargetDevStatus;

    VQ_MEMBERS(Id, ShortName, EnglishName, NativeName, IsLearnable, CapitalizeLanguageNames, Iso6391LanguageCode,
               OriginDevStatus, TargetDevStatus);
};

/// A language as the backend stores it.
struct LanguageDto {
    int Id = 0;
    std::string ShortName;
    std::string EnglishName;
    std::string NativeName;
    bool IsLearnable = false;
    float IdealSpeechRate = 0;
    std::optional<DevStatus> OriginDevStatus;
    std::optional<DevStatus> TargetDevStatus;
    std::string UserPromptName;
    // Separate from the ISO code because the weather service has its own codes for some languages,
    // such as "kr" for Korean where ISO 639-1 has "ko".
    std::string OpenWeatherMapLanguageCode;
    std::string Iso6391LanguageCode;
    bool CapitalizeLanguageNames = false;

    VQ_MEMBERS(Id, ShortName, EnglishName, NativeName, IsLearnable, IdealSpeechRate, OriginDevStatus, TargetDevStatus,
               UserPromptName, OpenWeatherMapLanguageCode, Iso6391LanguageCode, CapitalizeLanguageNames);
};

// The lists are independent, so one language may stand in both.
struct GameMenuLanguagesResponseDto {
    std::vector<LanguageGameDto> OriginLanguages;
    std::vector<LanguageGameDto> LearnableLanguages;

    VQ_MEMBERS(OriginLanguages, LearnableLanguages);
};

struct GetGameMenuLanguageDto {
    std::string LanguageShortName;

    VQ_MEMBERS(LanguageShortName);
};

struct GameMenuLanguageResponseDto {
    LanguageGameDto Language;

    VQ_MEMBERS(Language);
};

struct SetInitialLanguageSkillDto {
    std::string LanguageShortName;
    // May be left empty, but `SelfAssessment` has no empty state, so a sender that forgets to set
    // it still sends an answer.
    std::optional<int> SelfAssessmentNumber;
    SkillSelfAssessment SelfAssessment{};

    VQ_MEMBERS(LanguageShortName, SelfAssessmentNumber, SelfAssessment);
};

struct SetInitialLanguageSkillResponseDto {
    VQ_MEMBERS();
};

struct SetLanguageMotivationDto {
    std::string LanguageShortName;
    LearningMotivation Motivation{};

    VQ_MEMBERS(LanguageShortName, Motivation);
};

struct SetLanguageMotivationResponseDto {
    VQ_MEMBERS();
};

struct SetLanguageAmbitionDto {
    std::string LanguageShortName;
    LearningAmbition Ambition{};

    VQ_MEMBERS(LanguageShortName, Ambition);
};

struct SetLanguageAmbitionResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
