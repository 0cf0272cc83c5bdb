/*
 * Replaces the held profile before raising the event, so listeners find the new one in both
 * places.
 */
#include "app/managers/ProfileManager.h"

namespace Velquor {

VQ_REGISTER(ProfileManager);

void ProfileManager::SetProfile(std::optional<ProfileInfoDto> profile) {
    Profile = profile;
    OnProfileLoaded.Raise(profile);
}

}  // namespace Velquor
