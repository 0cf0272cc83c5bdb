#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AnalyticsManager : public Component {
public:
    void Initialize() {}
    void TriggerGameStateChanged(const std::string& stateName) {}
    void TriggerAuthLoginRequired() {}
    void TriggerAuthLogout() {}
};

}  // namespace Velquor
