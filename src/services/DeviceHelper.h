#pragma once

// Questions about the device that the app runs on. Main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor::DeviceHelper {

constexpr int MIN_TARGET_FRAME_RATE = 30;

/// Made up at the first call and kept from then on.
std::string GetDeviceId();
/// "wifi", "carrier" or "none".
std::string GetRadio();
/// The app's code for one of the system's; none for a language that the app does not know.
std::optional<std::string> TryGetSystemLanguageCode(std::string_view systemLanguage);

void SetApplicationTargetFrameRateFromPreferences();
int GetDefaultTargetFrameRate();
/// The rates that divide the ideal one evenly, ascending.
std::vector<int> GetPossibleTargetFrameRates(int minTargetFps = MIN_TARGET_FRAME_RATE);
/// The display's highest refresh rate, but no less than the minimum.
int GetIdealTargetFrameRate(int minTargetFps = MIN_TARGET_FRAME_RATE);

bool IsHighEndDevice();
bool IsHighEndAndroidDevice();
/// 0 on any other system.
int GetAndroidSDKVersion();
bool IsAndroid();
bool IsAdreno505or506Gpu();

}  // namespace Velquor::DeviceHelper
