#include "services/DeviceHelper.h"

#include "engine/device/Device.h"

namespace Velquor::DeviceHelper {

std::string GetRadio() {
    switch (Device::GetReachability()) {
        case Reachability::LocalNetwork: return "wifi";
        case Reachability::Carrier: return "carrier";
        default: return "none";
    }
}

}  // namespace Velquor::DeviceHelper
