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

}  // namespace Velquor::DeviceHelper
