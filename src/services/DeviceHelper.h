#pragma once

#include <string>

namespace Velquor::DeviceHelper {

/// "wifi", "carrier" or "none".
std::string GetRadio();

}  // namespace Velquor::DeviceHelper
