/*
 * Holds the records for league entries, friend lists, profile pages, following and inviting. They
 * are plain data with defaults, and each names its members again in VQ_MEMBERS in declaration
 * order, so a new member belongs in both places. Following and unfollowing take the same
 * ProfileUuid and reply with no data.
 */
#pragma once

// What learners see of one another.

#include "records/profile/Pictures.h"

namespace VelquorShared {

/// A learner in a league table.
struct ProfilePublicDto {
    std::string Uuid;
    std::string PlayerName;
    int LanguageSkillRank = 0;
    int Streak = 0;
    // Empty means that no picture was given, which differs from a picture with an empty ImageUrl.
    std::optional<ProfilePictureGameDto> Picture;

    VQ_MEMBERS(Uuid, PlayerName, LanguageSkillRank, Streak, Picture);
};

struct ProfileFriendInfoDto {
    struct LanguageTimeSpoken {
        std::string LanguageCode;
        int SecondsSpoken = 0;

        VQ_MEMBERS(LanguageCode, SecondsSpoken);
    };

    std::string Uuid;
    std::string PlayerName;
    // A plain number that nothing here derives: adding 600 seconds to LanguagesSpoken leaves it
    // unchanged, so whoever fills the record sets both.
    int TotalSpokenSeconds = 0;
    std::optional<ProfilePictureGameDto> Picture;
    std::vector<LanguageTimeSpoken> LanguagesSpoken;
    bool IsOnline = false;

    VQ_MEMBERS(Uuid, PlayerName, TotalSpokenSeconds, Picture, LanguagesSpoken, IsOnline);
};

// The two follow flags are independent, so both true means a mutual follow and both false means
// none.
struct ProfileDetailsPublicDto {
    struct LanguageProgressInfo {
        std::string LanguageCode;
        std::string LanguageName;
        int TotalPoints = 0;
        int SpokenSeconds = 0;
        int TotalMissionLevel = 0;
        int CurrentStreak = 0;
        int Rank = 0;
        int DifficultyLevel = 0;

        VQ_MEMBERS(LanguageCode, LanguageName, TotalPoints, SpokenSeconds, TotalMissionLevel, CurrentStreak, Rank,
                   DifficultyLevel);
    };

    std::string Uuid;
    std::string PlayerName;
    std::optional<ProfilePictureGameDto> Picture;
    /// The asking learner follows this profile.
    bool IsFollowing = false;
    /// This profile follows the asking learner.
    bool IsFollowedBy = false;
    std::string SelectedCityKey;
    std::string SelectedCityName;
    int TotalMissionLevel = 0;
    std::vector<LanguageProgressInfo> LanguageProgressInfos;

    VQ_MEMBERS(Uuid, PlayerName, Picture, IsFollowing, IsFollowedBy, SelectedCityKey, SelectedCityName,
               TotalMissionLevel, LanguageProgressInfos);
};

struct GetProfileDetailsDto {
    std::string ProfileUuid;

    VQ_MEMBERS(ProfileUuid);
};

struct GetProfileDetailsResponseDto {
    ProfileDetailsPublicDto ProfileDetails;

    VQ_MEMBERS(ProfileDetails);
};

struct FollowProfileDto {
    std::string ProfileUuid;

    VQ_MEMBERS(ProfileUuid);
};

// The reply has no fields, so it does not report the new state; IsFollowing comes with
// ProfileDetailsPublicDto.
struct FollowProfileResponseDto {
    VQ_MEMBERS();
};

struct UnfollowProfileDto {
    std::string ProfileUuid;

    VQ_MEMBERS(ProfileUuid);
};

struct UnfollowProfileResponseDto {
    VQ_MEMBERS();
};

struct InviteFriendsDto {
    VQ_MEMBERS();
};

struct InviteFriendsResponseDto {
    std::string InviteId;

    VQ_MEMBERS(InviteId);
};

}  // namespace VelquorShared
