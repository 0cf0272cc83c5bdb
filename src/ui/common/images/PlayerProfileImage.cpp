/*
 * Clears the portrait, then shows the record's picture or, without a record, the missing picture.
 */
#include "ui/common/images/PlayerProfileImage.h"

namespace Velquor {

VQ_REGISTER(PlayerProfileImage);

void PlayerProfileImage::Initialize(const std::optional<ProfilePictureGameDto>& profilePictureDto) {
    Clear();
    if (!profilePictureDto) return ShowMissingPicture();
    ShowPicture(profilePictureDto->ImageUrl, profilePictureDto->ImageUpdatedAt);
}

}  // namespace Velquor
