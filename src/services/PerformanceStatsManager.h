#pragma once

#include "engine/Engine.h"

namespace Velquor {

class PerformanceStatsManager : public Component {};

}  // namespace Velquor
