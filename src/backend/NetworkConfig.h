#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Network settings that do not depend on the environment. There are none so far.
class NetworkConfig : public DataAsset {};

}  // namespace Velquor
