#pragma once

#include "engine/Engine.h"
#include "records/profile/Profile.h"

namespace Velquor {

/// The learner's profile as the backend last sent it. It is first set in the city home, and logout leaves it.
class ProfileManager : public Component {
public:
    static inline Event<std::optional<ProfileInfoDto>> OnProfileLoaded;
    static inline Event<> OnOriginLanguageUpdated;

    std::optional<ProfileInfoDto> Profile;

    bool IsProfileLoaded() const { return Profile.has_value(); }
    /// May be given `Profile` itself.
    void SetProfile(std::optional<ProfileInfoDto> profile);
    void NotifyOriginLanguageUpdated() { OnOriginLanguageUpdated.Raise(); }
};

}  // namespace Velquor
