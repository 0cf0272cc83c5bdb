#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ProfileSettingsDeleteAccountButtonUI : public Component {
public:
    static inline Event<> OnDeleteAccountButtonClicked;
};

}  // namespace Velquor
