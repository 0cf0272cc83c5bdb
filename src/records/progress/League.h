/*
 * Carries the league screen in one reply: the city division, the global division, their tables and
 * the friends list. City placements hold learners, and global placements hold cities. A finished
 * division can arrive beside the current one, and MarkLeagueDivisionAsReviewedDto names a division
 * by its Uuid.
 */
#pragma once

// Learners compete in their city's league, and cities in the global one. Times are UTC.

#include "records/city/City.h"
#include "records/profile/Friends.h"

namespace VelquorShared {

VQ_ENUM(LeagueTier, Bronze, Silver, Gold);

struct CityLeagueDivisionGameDto {
    std::string Uuid;
    std::string Name;
    // Only city divisions have a tier; GlobalLeagueDivisionGameDto has none.
    LeagueTier Tier{};
    DateTime StartedAt;
    DateTime WillFinishAt;

    VQ_MEMBERS(Uuid, Name, Tier, StartedAt, WillFinishAt);
};

struct GlobalLeagueDivisionGameDto {
    std::string Uuid;
    std::string Name;
    DateTime StartedAt;
    DateTime WillFinishAt;

    VQ_MEMBERS(Uuid, Name, StartedAt, WillFinishAt);
};

struct CityLeaguePlacement {
    ProfilePublicDto Profile;
    // The rank travels with each entry, so use it rather than the position in the list.
    int Rank = 0;
    int Points = 0;

    VQ_MEMBERS(Profile, Rank, Points);
};

struct GlobalLeaguePlacement {
    CityGameDto City;
    int Rank = 0;
    int Points = 0;

    VQ_MEMBERS(City, Rank, Points);
};

struct GetGameMenuCityHomeLeagueDto {
    VQ_MEMBERS();
};

struct GameMenuCityHomeLeagueResponseDto {
    struct CityLeagueDivisionResult {
        CityGameDto City;
        // The result has its own division, apart from the outer CityLeagueDivision, so the name,
        // tier and dates of the two can differ.
        CityLeagueDivisionGameDto CityLeagueDivision;
        int Rank = 0;
        int Score = 0;
        int TimeSpokenSeconds = 0;

        VQ_MEMBERS(City, CityLeagueDivision, Rank, Score, TimeSpokenSeconds);
    };

    CityLeagueDivisionGameDto CityLeagueDivision;
    std::vector<CityLeaguePlacement> CityLeaguePlacements;
    GlobalLeagueDivisionGameDto GlobalLeagueDivision;
    std::vector<GlobalLeaguePlacement> GlobalLeaguePlacements;
    std::vector<ProfileFriendInfoDto> Friends;
    /// A finished division whose result the learner has not seen yet.
    std::optional<CityLeagueDivisionResult> UnreadCityLeagueDivisionResult;

    VQ_MEMBERS(CityLeagueDivision, CityLeaguePlacements, GlobalLeagueDivision, GlobalLeaguePlacements, Friends,
               UnreadCityLeagueDivisionResult);
};

struct MarkLeagueDivisionAsReviewedDto {
    std::string CityLeagueDivisionUuid;

    VQ_MEMBERS(CityLeagueDivisionUuid);
};

struct MarkLeagueDivisionAsReviewedResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
