/*
 * Declares a thin component around one `PlayerProfileImage`.
 */
#pragma once

#include "engine/Engine.h"
#include "records/profile/Pictures.h"

namespace Velquor {

class PlayerProfileImage;

/// One picture of a `StackedProfilesUI`.
class ProfileSmallUI : public Component {
public:
    // Accepts nullopt, which goes on to the image as it is.
    void Initialize(const std::optional<ProfilePictureGameDto>& profilePictureDto);

private:
    void Describe(Fields& fields) override;

    Ref<PlayerProfileImage> image;
};

}  // namespace Velquor
