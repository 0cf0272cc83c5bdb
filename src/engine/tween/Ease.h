#pragma once

#include "engine/core/Enum.h"

namespace Velquor {

VQ_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InExpo, OutExpo, InBack,
        OutBack, InOutBack, OutCirc, OutBounce);

/// Maps progress in 0..1 to eased progress. The ends are exactly 0 and 1.
float ApplyEase(Ease ease, float progress);

}  // namespace Velquor
