#pragma once

#include "engine/Engine.h"
#include "engine/device/Device.h"

namespace Velquor {

/// Knows what kind of device the app runs on, and switches on the matching rig of each scene.
class MultiplatformManager : public Component {
public:
    using DeviceTypes = DeviceKind;

    static constexpr const char* MOBILE_ORIGIN = "Mobile Origin";
    static constexpr const char* XR_ORIGIN = "XR Origin";

    static inline DeviceTypes DeviceType = DeviceTypes::Mobile;
    static inline bool IsEditor = false;

    static void Init();
    /// Throws when the scene lacks a rig that is needed.
    static void InitScene();

    static bool IsVR() { return DeviceType == DeviceTypes::VR; }
    static bool IsMobile() { return DeviceType == DeviceTypes::Mobile; }
    static bool IsDesktop() { return DeviceType == DeviceTypes::Desktop; }
    static bool IsIOS() { return Device::IS_IOS; }
    static bool IsAndroid() { return Device::IS_ANDROID; }

    bool IsUse2dUi() const { return !IsVR() || (IsEditor && !use3dUiInEditor); }
    bool IsUse3dUi() const { return IsVR() || (IsEditor && use3dUiInEditor); }
    bool IsScreenTall() const;

private:
    void Describe(Fields& fields) override;

    bool use3dUiInEditor = false;
};

}  // namespace Velquor
