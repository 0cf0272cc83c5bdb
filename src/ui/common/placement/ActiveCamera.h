#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Camera;

/// The main camera of the rig in use. None without a game manager, or before it has found the scene's cameras.
Ref<Camera> ActiveCamera();

}  // namespace Velquor
