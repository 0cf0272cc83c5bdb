#pragma once

#include "engine/Engine.h"

namespace Velquor {

class EarthController : public Component {
public:
    static constexpr float ANIMATE_INITIAL_ROTATION_DURATION = 1.2f;
};

}  // namespace Velquor
