#pragma once

// Stands in for a headset. Both hands aim at whatever lies under the mouse.
//
//   left button              the right hand's trigger; over an overlay it stays the mouse's own
//   T                        the right hand's primary button
//   left Shift               makes these two the left hand's
//   M                        the menu button
//   right button, arrows     turn the head

#include "engine/xr/Xr.h"

namespace Velquor::SimulatedHeadset {

XrPose PoseOf(XrNode node);

}  // namespace Velquor::SimulatedHeadset
