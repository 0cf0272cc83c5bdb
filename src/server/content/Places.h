#pragma once

// The languages, the cities and their levels.

#include "records/city/City.h"
#include "records/city/Climate.h"
#include "records/language/Language.h"
#include "records/speech/Voices.h"
#include "server/content/Line.h"

namespace Velquor::Server {

struct Language {
    int id;
    /// The short name, such as "es".
    std::string key;
    /// Such as "es-ES".
    std::string locale;
    std::string englishName;
    std::string nativeName;
    /// The language's name in each of the server's languages, as a learner's public profile shows it.
    Line name;
    bool capitalizesNames;

    LanguageGameDto ToRecord() const;
    AssistantVoiceGameV2Dto AssistantVoice() const;
};

/// A city that competes in the global league, but cannot be visited.
struct RivalCity {
    int id;
    std::string key;
    Line name;
    int weeklyPoints;
};

struct City {
    int id;
    std::string key;
    /// Given in the learner's language. The key names the city's place on the globe.
    Line name;
    std::string language;
    double latitude;
    double longitude;
    ClimateZone climate;
    UnitSystem units;
    TimeSystem clock;
    float winterCelsius;
    float summerCelsius;
    float shareOfWetDays;
};

/// A place in one city. Its id is unique among all cities; its key is the same in each.
struct Level {
    int id;
    int cityId;
    std::string key;
    std::string scene;
    Line name;
    Line description;
    int x;
    int y;
    int price;
    int requiredRank;
    bool hostsMeetups;
    bool isIndoors;
    /// One character is drawn for each.
    std::vector<std::string> roles;
};

}  // namespace Velquor::Server
