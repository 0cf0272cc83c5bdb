#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioManager : public Component {
public:
    void Init() {}
};

}  // namespace Velquor
