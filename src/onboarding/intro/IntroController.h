#pragma once

#include "engine/Engine.h"

namespace Velquor {

class IntroController : public Component {
public:
    static inline Event<> OnRobotTeleportIn;
};

}  // namespace Velquor
