#pragma once

namespace Velquor {

/// Season, climate, weather and time of day of a city scene. `DynamicEnvironmentController` announces it.
struct EnvironmentInfo {};

}  // namespace Velquor
