#pragma once

#include "records/city/Climate.h"
#include "records/city/DevStatus.h"
#include "records/language/Language.h"

namespace VelquorShared {

VQ_ENUM(TimeSystem, TwentyFourHour, TwelveHour);

/// A city as the backend stores it.
struct CityDto {
    int Id = 0;
    std::string Key;
    std::string Name;
    double Latitude = 0;
    double Longitude = 0;
    VelquorShared::UnitSystem UnitSystem{};
    VelquorShared::TimeSystem TimeSystem{};
    VelquorShared::ClimateZone ClimateZone{};
    std::optional<std::string> ClimateSeasonsConfig;
    std::optional<VelquorShared::DevStatus> DevStatus;
    std::optional<std::string> IllustrationUrl;
    std::optional<std::string> MapUrl;
    std::optional<std::string> MinAppVersion;
    int LanguageId = 0;
    int CharacterHometownId = 0;

    VQ_MEMBERS(Id, Key, Name, Latitude, Longitude, UnitSystem, TimeSystem, ClimateZone, ClimateSeasonsConfig, DevStatus,
               IllustrationUrl, MapUrl, MinAppVersion, LanguageId, CharacterHometownId);
};

/// A city as it is shown to one learner.
struct CityGameDto {
    int Id = 0;
    std::string Key;
    std::string Name;
    VelquorShared::UnitSystem UnitSystem{};
    VelquorShared::TimeSystem TimeSystem{};
    VelquorShared::ClimateZone ClimateZone{};
    std::optional<VelquorShared::DevStatus> DevStatus;
    std::optional<std::string> IllustrationUrl;
    std::optional<std::string> MapUrl;
    int LanguageId = 0;
    LanguageGameDto Language;
    bool HasUnlockedFirstLevel = false;
    bool HasStartedIntro = false;

    VQ_MEMBERS(Id, Key, Name, UnitSystem, TimeSystem, ClimateZone, DevStatus, IllustrationUrl, MapUrl, LanguageId,
               Language, HasUnlockedFirstLevel, HasStartedIntro);
};

/// A seasonal event as the backend stores it.
struct SeasonalEventDto {
    int Id = 0;
    std::string Key;
    std::string Timespan;
    /// None for an event that is not tied to one city.
    std::optional<int> CityId;

    VQ_MEMBERS(Id, Key, Timespan, CityId);
};

/// An event that is on in a city now.
struct SeasonalEventGameDto {
    static constexpr const char* HALLOWEEN = "halloween";

    std::string Key;

    VQ_MEMBERS(Key);
};

struct GetGameMenuCitiesDto {
    VQ_MEMBERS();
};

struct GameMenuCitiesResponseDto {
    std::vector<CityGameDto> AvailableCities;

    VQ_MEMBERS(AvailableCities);
};

}  // namespace VelquorShared
