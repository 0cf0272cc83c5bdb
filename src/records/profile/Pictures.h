#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

struct ProfilePictureGameDto {
    std::string ImageUrl;
    /// UTC. A cached copy from before this time is stale.
    DateTime ImageUpdatedAt;

    VQ_MEMBERS(ImageUrl, ImageUpdatedAt);
};

/// One of the ready-made pictures that a learner can choose.
struct ProfilePictureDefaultGameDto {
    std::string Uuid;
    std::string ImageUrl;
    DateTime ImageUpdatedAt;

    VQ_MEMBERS(Uuid, ImageUrl, ImageUpdatedAt);
};

/// A character's portrait.
struct CharacterProfilePictureDto {
    std::string ImageUrl;
    std::string BackgroundColorHex;
    DateTime ImageUpdatedAt;

    VQ_MEMBERS(ImageUrl, BackgroundColorHex, ImageUpdatedAt);
};

/// Sent as a form that holds only the file.
struct UploadProfilePictureDto {
    VQ_MEMBERS();
};

struct UploadProfilePictureResponseDto {
    ProfilePictureGameDto ProfilePicture;

    VQ_MEMBERS(ProfilePicture);
};

struct GetDefaultProfilePicturesDto {
    VQ_MEMBERS();
};

struct GetDefaultProfilePicturesResponseDto {
    std::vector<ProfilePictureDefaultGameDto> DefaultProfilePictures;

    VQ_MEMBERS(DefaultProfilePictures);
};

struct ChooseDefaultProfilePictureDto {
    std::string Uuid;

    VQ_MEMBERS(Uuid);
};

struct ChooseDefaultProfilePictureResponseDto {
    ProfilePictureGameDto ProfilePicture;

    VQ_MEMBERS(ProfilePicture);
};

/// Sent as a form, with the headshot as its file.
struct UploadCharacterProfilePictureDto {
    std::string CharacterUuid;
    std::string BackgroundColorHex;

    VQ_MEMBERS(CharacterUuid, BackgroundColorHex);
};

struct UploadCharacterProfilePictureResponseDto {
    std::string CharacterUuid;
    CharacterProfilePictureDto CharacterProfilePicture;

    VQ_MEMBERS(CharacterUuid, CharacterProfilePicture);
};

}  // namespace VelquorShared
