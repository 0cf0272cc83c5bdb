#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TutorialHintsManager : public Component {};

}  // namespace Velquor
