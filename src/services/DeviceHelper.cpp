/*
 * Combines what the platform reports about the device with the stored preferences. The frame-rate
 * functions build on each other: the display's ideal rate yields its even divisors, these and the
 * device class yield the default, and the default goes into the lookup of the learner's own
 * choice. The device id and that choice are reached through `GameManager::Instance`, so the
 * instance and its preferences manager must exist before either is asked for.
 */
#include "services/DeviceHelper.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/Guid.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"

namespace Velquor::DeviceHelper {
namespace {

constexpr int HIGH_END_MAX_FRAME_RATE = 60;
constexpr int HIGH_END_MIN_MEMORY_MEGABYTES = 4000;
constexpr int HIGH_END_MIN_SDK_VERSION = 33;

constexpr std::array SYSTEM_LANGUAGES = {"af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "en", "es",
                                         "et", "eu", "fi", "fo", "fr", "he", "hi", "hu", "id", "is", "it",
                                         "ja", "ko", "lt", "lv", "nl", "no", "pl", "pt", "ro", "ru", "sk",
                                         "sl", "sr", "sv", "th", "tr", "uk", "vi", "zh"};

}  // namespace

std::string GetDeviceId() {
    PreferencesManager& preferences = *GameManager::Instance->PreferencesManager;
    if (preferences.GetDeviceId().empty()) preferences.SetDeviceId(Guid::New());
    return preferences.GetDeviceId();
}

std::string GetRadio() {
    switch (Device::GetReachability()) {
        case Reachability::LocalNetwork: return "wifi";
        case Reachability::Carrier: return "carrier";
        default: return "none";
    }
}

std::optional<std::string> TryGetSystemLanguageCode(std::string_view systemLanguage) {
    // The system tells apart what the app takes for one language.
    if (systemLanguage == "nb" || systemLanguage == "nn") return "no";
    // "hr" is not in the list, so without this line it would count as unknown.
    if (systemLanguage == "hr") return "sr";
    // The whole code must match, so one with a region, such as "en-US", finds nothing.
    const auto known = std::ranges::find(SYSTEM_LANGUAGES, systemLanguage);
    return known == SYSTEM_LANGUAGES.end() ? std::nullopt : std::optional<std::string>(*known);
}

void SetApplicationTargetFrameRateFromPreferences() {
    const int rate = GameManager::Instance->PreferencesManager->GetFpsTarget(GetDefaultTargetFrameRate());
    Log::Info("SetApplicationTargetFrameRateFromPreferences: targetFrameRateFromSettings = {}", rate);
    Device::SetTargetFrameRate(rate);
}

int GetDefaultTargetFrameRate() {
    const std::vector<int> rates = GetPossibleTargetFrameRates();
    // Finds the first rate above the cap; the one before it is the highest allowed. At 120 Hz the
    // rates are 30, 40, 60 and 120, so a high-end device gets 60 and others 30. A 75 Hz display
    // offers only 75, which leaves nothing below the cap, so the front is taken.
    const auto tooFast = std::ranges::upper_bound(rates, HIGH_END_MAX_FRAME_RATE);
    return IsHighEndDevice() && tooFast != rates.begin() ? *std::prev(tooFast) : rates.front();
}

std::vector<int> GetPossibleTargetFrameRates(int minTargetFps) {
    const int ideal = GetIdealTargetFrameRate(minTargetFps);
    std::vector<int> rates;
    // Starting at 1 or above keeps the remainder from dividing by zero. The ideal rate divides
    // itself, so with a positive minimum the list is never empty, which the default rate relies
    // on.
    for (int rate = std::max(minTargetFps, 1); rate <= ideal; ++rate) {
        if (ideal % rate == 0) rates.push_back(rate);
    }
    return rates;
}

int GetIdealTargetFrameRate(int minTargetFps) {
    int ideal = minTargetFps;
    for (const double rate : Device::RefreshRates()) {
        // Rounding matters for the divisors: 59.94 becomes 60, which 30 divides, while cutting it
        // to 59 would leave 59 alone.
        ideal = std::max(ideal, static_cast<int>(NumberFormat::RoundHalfToEven(rate)));
    }
    return ideal;
}

bool IsHighEndDevice() {
    return IsHighEndAndroidDevice();
}

bool IsHighEndAndroidDevice() {
    const int sdkVersion = GetAndroidSDKVersion();
    const int totalMemory = Device::SystemMemoryMegabytes();
    Log::Info("DeviceInfo: sdkVersion = {}, totalMemory = {}", sdkVersion, totalMemory);
    // Off Android the version is 0, so no other system passes, however much memory it has.
    return totalMemory >= HIGH_END_MIN_MEMORY_MEGABYTES && sdkVersion >= HIGH_END_MIN_SDK_VERSION;
}

int GetAndroidSDKVersion() {
    if (!IsAndroid()) return 0;
    try {
        // Output that is not a number makes `value` throw, which ends in the 0 below.
        return Strings::ParseInt(Device::RunProcess({"getprop", "ro.build.version.sdk"}).output).value();
    } catch (const std::exception& exception) {
        Log::Error("Failed to get Android SDK version: {}", exception.what());
        return 0;
    }
}

bool IsAndroid() {
    return Device::PlatformName() == "Android";
}

bool IsAdreno505or506Gpu() {
    const auto mentions = [](const char* text) { return Device::GpuName().find(text) != std::string::npos; };
    return mentions("Adreno") && (mentions("505") || mentions("506"));
}

}  // namespace Velquor::DeviceHelper
