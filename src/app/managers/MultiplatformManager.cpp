/*
 * Reads the device kind once in Init, and InitScene then uses it to leave one rig active, so Init
 * has to come first.
 */
#include "app/managers/MultiplatformManager.h"

namespace Velquor {
namespace {

// Height over width: 1920 by 1080 gives 1.78 and is not tall, 2400 by 1080 gives 2.22 and is.
constexpr float TALL_SCREEN_RATIO = 1.8f;

Ref<Object> RequireRig(const char* name) {
    if (const Ref<Object> rig = Scenes::FindObject(name)) return rig;
    throw std::runtime_error(fmt::format("Multiplatform manager could not find '{}' sceneobjects in the scene", name));
}

}  // namespace

VQ_REGISTER(MultiplatformManager);

void MultiplatformManager::Describe(Fields& fields) {
    VQ_FIELDS(fields, use3dUiInEditor);
}

void MultiplatformManager::Init() {
    IsEditor = Device::IS_EDITOR;
    DeviceType = Device::Kind();
}

void MultiplatformManager::InitScene() {
    const Ref<Object> mobileOrigin = RequireRig(MOBILE_ORIGIN);
    // The headset rig is required only in VR; elsewhere a scene may lack it, hence the check
    // below.
    const Ref<Object> xrOrigin = IsVR() ? RequireRig(XR_ORIGIN) : Scenes::FindObject(XR_ORIGIN);
    if (xrOrigin) xrOrigin->SetActive(IsVR());
    mobileOrigin->SetActive(!IsVR());
}

bool MultiplatformManager::IsScreenTall() const {
    const ScreenSize screen = Device::GetScreenSize();
    return static_cast<float>(screen.height) / static_cast<float>(screen.width) > TALL_SCREEN_RATIO;
}

}  // namespace Velquor
