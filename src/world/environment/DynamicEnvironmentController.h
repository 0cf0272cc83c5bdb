#pragma once

#include "engine/Engine.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

/// Gives a city scene its season, weather and hour.
class DynamicEnvironmentController : public Component {
public:
    static inline Event<EnvironmentInfo> OnInitialized;
    static inline Event<EnvironmentInfo> OnDestroyed;
};

}  // namespace Velquor
