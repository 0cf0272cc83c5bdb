#pragma once

#include "engine/Engine.h"

namespace Velquor {

class ProfileSettingsAuthButtonsUI : public Component {
public:
    static inline Event<> OnLoginButtonClicked;
};

}  // namespace Velquor
