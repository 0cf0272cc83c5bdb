/*
 * Carries the messages that start, cancel, finish and look up a city's onboarding, and that find
 * its level and first character. Start, cancel and finish name the onboarding by the same pair,
 * IntroType and CityId. GetActiveIntroResponseDto can give such a pair for an unfinished part,
 * while GetCityIntroStateResponseDto tells how far one city has come.
 */
#pragma once

// A city's onboarding, whose two halves lie before and after the first conversation.

#include "records/city/City.h"
#include "records/city/CityWeatherInfoDto.h"
#include "records/city/Level.h"
#include "records/language/Language.h"
#include "records/profile/Pictures.h"
#include "records/profile/Profile.h"

namespace VelquorShared {

VQ_ENUM(IntroType, Part1, Part2);

struct StartIntroDto {
    VelquorShared::IntroType IntroType{};
    int CityId = 0;

    VQ_MEMBERS(IntroType, CityId);
};

struct StartIntroResponseDto {
    std::optional<LevelDto> IntroLevel;
    CityGameDto City;
    CityWeatherInfoDto WeatherInfo;
    std::vector<SeasonalEventGameDto> SeasonalEvents;
    ProfileGameDto Profile;
    std::vector<std::string> SelectableInterests;
    /// The `Existing` members hold earlier answers, which are not asked for again.
    std::vector<std::string> ExistingInterests;
    // An empty optional means that there is no earlier answer; ExistingInterests is a plain list
    // and can show that only by being empty.
    std::optional<SkillSelfAssessment> ExistingSkillSelfAssessment;
    std::optional<LearningMotivation> ExistingMotivation;
    std::optional<LearningAmbition> ExistingAmbition;
    // Part1 comes before the first conversation, so there may be no count yet, and empty is
    // different from a count of 0.
    std::optional<int> WordsUsedInFirstSession;
    std::optional<int> SecondsSpokenInFirstSession;
    std::optional<std::string> CityNameLocalized;

    VQ_MEMBERS(IntroLevel, City, WeatherInfo, SeasonalEvents, Profile, SelectableInterests, ExistingInterests,
               ExistingSkillSelfAssessment, ExistingMotivation, ExistingAmbition, WordsUsedInFirstSession,
               SecondsSpokenInFirstSession, CityNameLocalized);
};

struct CancelIntroDto {
    VelquorShared::IntroType IntroType{};
    int CityId = 0;

    VQ_MEMBERS(IntroType, CityId);
};

struct CancelIntroResponseDto {
    VQ_MEMBERS();
};

struct FinishIntroDto {
    VelquorShared::IntroType IntroType{};
    int CityId = 0;

    VQ_MEMBERS(IntroType, CityId);
};

struct FinishIntroResponseDto {
    VelquorShared::ProfileGameDto ProfileGameDto;

    VQ_MEMBERS(ProfileGameDto);
};

struct GetActiveIntro {
    VQ_MEMBERS();
};

/// What the learner left unfinished, if anything.
struct GetActiveIntroResponseDto {
    // The three are separate optionals, so a city id does not prove that a type or session is
    // present; test each.
    std::optional<int> ActiveIntroCityId;
    std::optional<IntroType> ActiveIntroType;
    std::optional<std::string> ActiveIntroSessionUuid;

    VQ_MEMBERS(ActiveIntroCityId, ActiveIntroType, ActiveIntroSessionUuid);
};

struct GetCityIntroState {
    int CityId = 0;

    VQ_MEMBERS(CityId);
};

struct GetCityIntroStateResponseDto {
    // The steps run in another order than the members: Part1, first session, Part2. With true,
    // false and true, read in the order declared, the first session is done and only Part2 is
    // left.
    bool HasFinishedIntroPart1 = false;
    bool HasFinishedIntroPart2 = false;
    bool HasFinishedFirstSession = false;
    int IntroSessionLevelId = 0;

    VQ_MEMBERS(HasFinishedIntroPart1, HasFinishedIntroPart2, HasFinishedFirstSession, IntroSessionLevelId);
};

struct GetGameMenuIntroLevelDto {
    std::string LanguageShortName;

    VQ_MEMBERS(LanguageShortName);
};

struct GameMenuIntroLevelResponseDto {
    // A plain member here, while StartIntroResponseDto may leave its IntroLevel empty.
    LevelDto IntroLevel;
    CityWeatherInfoDto WeatherInfo;
    std::vector<SeasonalEventGameDto> SeasonalEvents;

    VQ_MEMBERS(IntroLevel, WeatherInfo, SeasonalEvents);
};

struct DrawIdealFirstCharacterDto {
    int CityId = 0;

    VQ_MEMBERS(CityId);
};

struct DrawIdealFirstCharacterResponseDto {
    std::string CharacterUuid;
    std::string CharacterName;
    std::optional<CharacterProfilePictureDto> CharacterProfilePicture;

    VQ_MEMBERS(CharacterUuid, CharacterName, CharacterProfilePicture);
};

}  // namespace VelquorShared
