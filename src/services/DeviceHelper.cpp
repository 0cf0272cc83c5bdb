#include "services/DeviceHelper.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/core/Guid.h"
#include "engine/device/Device.h"

namespace Velquor::DeviceHelper {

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

bool IsAndroid() {
    return Device::PlatformName() == "Android";
}

bool IsAdreno505or506Gpu() {
    const auto mentions = [](const char* text) { return Device::GpuName().find(text) != std::string::npos; };
    return mentions("Adreno") && (mentions("505") || mentions("506"));
}

}  // namespace Velquor::DeviceHelper
