#pragma once

#include <string>

namespace Velquor::DeviceHelper {

/// Made up at the first call and kept from then on.
std::string GetDeviceId();
inline void SetApplicationTargetFrameRateFromPreferences() {}
/// "wifi", "carrier" or "none".
std::string GetRadio();
bool IsAndroid();
bool IsAdreno505or506Gpu();

}  // namespace Velquor::DeviceHelper
