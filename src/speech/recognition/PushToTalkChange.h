/*
 * Names the two ends of a press on the talk control.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Velquor {

VQ_ENUM(PushToTalkChange, Start, Stop);

}  // namespace Velquor
