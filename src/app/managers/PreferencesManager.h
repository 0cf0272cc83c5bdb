#pragma once

#include "engine/Engine.h"
#include "engine/device/Preferences.h"

namespace Velquor {

class PreferencesManager : public Component {
public:
    static constexpr const char* PREFS_ANALYTICS_DEVICE_ID = "analyticsDeviceId";

    std::string GetAnalyticsDeviceId() const { return Preferences::GetString(PREFS_ANALYTICS_DEVICE_ID); }
};

}  // namespace Velquor
