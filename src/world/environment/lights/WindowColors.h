#pragma once

#include "world/environment/EnvironmentInfo.h"
#include "world/environment/lights/WindowMaterialOptions.h"

namespace Velquor {

namespace WindowColors {

/// A new copy of the unlit glass, tinted by the hour and the weather. It is released with its last user.
MaterialPtr GetWindowGlassDefaultMaterialForEnvironment(const WindowMaterialOptions& options,
                                                        const EnvironmentInfo& info);
/// Both twilights count as night.
bool IsNightTime(const TimeOfDayDetails& time);

}  // namespace WindowColors

}  // namespace Velquor
