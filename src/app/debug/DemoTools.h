#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// The place for console commands that help with demonstrations. There are none at present.
class DemoTools : public Component {};

}  // namespace Velquor
