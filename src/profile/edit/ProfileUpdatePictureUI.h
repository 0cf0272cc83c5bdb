#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ProfileUpdatePictureUI : public Component {
public:
    static inline Event<> OnProfilePictureUpdated;
};

}  // namespace Velquor
