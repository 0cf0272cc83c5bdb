#pragma once

// Starting, resuming and discarding a visit to a level, and choosing whom to talk to about what.

#include "records/character/Character.h"
#include "records/character/Relationship.h"
#include "records/city/City.h"
#include "records/city/CityWeatherInfoDto.h"
#include "records/city/Level.h"
#include "records/language/Language.h"
#include "records/session/Mission.h"

namespace VelquorShared {

struct SessionGameDto {
    std::string Uuid;
    /// "intro" for the first conversation in a city.
    std::optional<std::string> SpecialSessionKey;
    LevelGameDto Level;
    LanguageGameDto Language;

    VQ_MEMBERS(Uuid, SpecialSessionKey, Level, Language);
};

struct StartSessionV2Dto {
    int LevelId = 0;
    std::optional<std::string> SpecialSessionKey;
    std::optional<std::string> CharacterUuid;
    std::optional<std::string> NotificationCharacterMessageUuid;

    VQ_MEMBERS(LevelId, SpecialSessionKey, CharacterUuid, NotificationCharacterMessageUuid);
};

struct StartSessionV2ResponseDto {
    SessionGameDto Session;
    CityGameDto City;
    CityWeatherInfoDto CityWeatherInfo;
    std::vector<SeasonalEventGameDto> SeasonalEvents;
    std::vector<SessionCharacterInfoDto> Characters;
    /// When set, the choice of a character is skipped.
    std::optional<std::string> ChosenCharacterUuid;
    std::optional<std::string> NotificationCharacterMessageUuid;

    VQ_MEMBERS(Session, City, CityWeatherInfo, SeasonalEvents, Characters, ChosenCharacterUuid,
               NotificationCharacterMessageUuid);
};

/// The offer to resume an unfinished session.
struct ContinueSessionInfoDto {
    std::string SessionUuid;
    std::string ConversationUuid;
    /// The conversation is over, and only the finish is left.
    bool HasPreparedFinish = false;
    CharacterRelationshipGameDto CharacterRelationship;
    ConversationMissionGameInfoDto Mission;
    LevelGameDto Level;

    VQ_MEMBERS(SessionUuid, ConversationUuid, HasPreparedFinish, CharacterRelationship, Mission, Level);
};

struct ContinueSessionDto {
    std::string SessionUuid;

    VQ_MEMBERS(SessionUuid);
};

struct ContinueSessionResponseDto {
    std::string ConversationUuid;
    std::optional<std::string> SpotUuid;
    MissionGameDto Mission;
    SessionGameDto Session;
    CityGameDto City;
    CityWeatherInfoDto CityWeatherInfo;
    std::vector<SeasonalEventGameDto> SeasonalEvents;
    SessionCharacterInfoDto Character;

    VQ_MEMBERS(ConversationUuid, SpotUuid, Mission, Session, City, CityWeatherInfo, SeasonalEvents, Character);
};

struct DiscardSessionDto {
    std::string SessionUuid;

    VQ_MEMBERS(SessionUuid);
};

struct DiscardSessionResponseDto {
    VQ_MEMBERS();
};

struct DrawCharactersDto {
    std::string SessionUuid;
    int LevelId = 0;

    VQ_MEMBERS(SessionUuid, LevelId);
};

struct DrawCharactersResponseDto {
    std::vector<SessionCharacterInfoDto> Characters;

    VQ_MEMBERS(Characters);
};

struct DrawMissionsDto {
    std::string SessionUuid;
    std::string CharacterUuid;
    int RoleId = 0;
    /// Retired; echoes the last reply for the same character.
    int ReRollCounter = 0;

    VQ_MEMBERS(SessionUuid, CharacterUuid, RoleId, ReRollCounter);
};

struct DrawMissionsResponseDto {
    std::vector<MissionGameDto> Missions;
    std::vector<MissionGameDto> AvailableMissions;
    /// Shown, but closed while the character is a stranger.
    std::vector<MissionGameDto> StrangerLockedMissions;
    std::vector<LockedMissionSlotDto> LockedSlots;
    std::optional<MissionGameDto> FreeTalkMission;
    /// This and the two members after it are retired.
    int ReRollCounter = 0;
    int CostForNextReRoll = 0;
    bool CanAffordReRoll = true;

    VQ_MEMBERS(Missions, AvailableMissions, StrangerLockedMissions, LockedSlots, FreeTalkMission, ReRollCounter,
               CostForNextReRoll, CanAffordReRoll);
};

}  // namespace VelquorShared
