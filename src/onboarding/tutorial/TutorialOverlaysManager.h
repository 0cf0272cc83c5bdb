#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TutorialOverlaysManager : public Component {};

}  // namespace Velquor
