#include "services/PermissionHelper.h"

#include "engine/audio/capture/Microphone.h"
#include "engine/device/Device.h"
#include "services/localization/Localizor.h"

namespace Velquor::PermissionHelper {
namespace {

std::function<void()> OrNothing(std::function<void()> callback) {
    return callback ? std::move(callback) : [] {};
}

}  // namespace

void RequestMicrophonePermission(std::function<void()> onPermissionGranted, std::function<void()> onPermissionDenied) {
    // A microphone that does not open cannot hear the learner, whatever the platform answered, so it counts as refused.
    // A desktop asks no one.
    Device::RequestMicrophonePermission(
        [granted = OrNothing(std::move(onPermissionGranted)), denied = OrNothing(onPermissionDenied)] {
            Microphone::IsAvailable() ? granted() : denied();
        },
        OrNothing(onPermissionDenied));
}

bool AsksForMicrophone() {
    return Device::IS_ANDROID || Device::IS_IOS;
}

std::string MicrophoneRefusedText() {
    return Localizor::Text("Session", AsksForMicrophone() ? "microphone_permission.error" : "microphone.none");
}

}  // namespace Velquor::PermissionHelper
