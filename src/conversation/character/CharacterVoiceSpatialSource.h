#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Marks the object of a body from which its voice is heard.
class CharacterVoiceSpatialSource : public Component {};

}  // namespace Velquor
