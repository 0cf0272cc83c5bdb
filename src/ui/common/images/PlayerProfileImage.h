#pragma once

#include "engine/Engine.h"
#include "records/profile/Pictures.h"
#include "ui/common/images/ProfileImage.h"

namespace Velquor {

/// The picture of the learner or of another player.
class PlayerProfileImage : public ProfileImage {
public:
    PlayerProfileImage() : ProfileImage("ProfileImage") {}

    void Initialize(const std::optional<ProfilePictureGameDto>& profilePictureDto);
};

}  // namespace Velquor
