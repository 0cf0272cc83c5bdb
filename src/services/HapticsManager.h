#pragma once

#include "engine/Engine.h"

namespace Velquor {

class HapticsManager : public Component {
public:
    void Init() {}
};

}  // namespace Velquor
