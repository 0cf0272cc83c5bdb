#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TeleportEffectController;

class PlayerController : public Component {
public:
    Ref<TeleportEffectController> teleportEffectController;
};

}  // namespace Velquor
