#pragma once

#include "engine/Engine.h"
#include "engine/device/Device.h"

namespace Velquor {

class MultiplatformManager : public Component {
public:
    void Init() {}
    void InitScene() {}
    bool IsVR() const { return Device::Kind() == DeviceKind::VR; }
};

}  // namespace Velquor
