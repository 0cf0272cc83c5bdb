#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CameraManager : public Component {
public:
    void InitScene() {}
};

}  // namespace Velquor
