#pragma once

#include "engine/core/Enum.h"

namespace Velquor {

/// How much the frame-rate display shows. `FpsDisplayUI::DisplayedStats` names it too.
VQ_ENUM(DisplayedStats, None, FpsOnly, Detailed);

}  // namespace Velquor
