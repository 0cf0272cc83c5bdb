#pragma once

#include "engine/Engine.h"

namespace Velquor {

class StreakDetailsUI : public Component {
public:
    static inline Event<bool> OnShownChanged;
};

}  // namespace Velquor
