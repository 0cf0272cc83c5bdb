/*
 * Hands an optional picture to its image, the empty case included, so `PlayerProfileImage` decides
 * how an absent one looks.
 */
#include "cityhome/widgets/ProfileSmallUI.h"

#include "ui/common/images/PlayerProfileImage.h"

namespace Velquor {

VQ_REGISTER(ProfileSmallUI);

void ProfileSmallUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, image);
}

void ProfileSmallUI::Initialize(const std::optional<ProfilePictureGameDto>& profilePictureDto) {
    image->Initialize(profilePictureDto);
}

}  // namespace Velquor
