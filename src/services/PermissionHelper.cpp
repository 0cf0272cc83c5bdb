#include "services/PermissionHelper.h"

#include "engine/device/Device.h"

namespace Velquor::PermissionHelper {
namespace {

std::function<void()> OrNothing(std::function<void()> callback) {
    return callback ? std::move(callback) : [] {};
}

}  // namespace

void RequestMicrophonePermission(std::function<void()> onPermissionGranted, std::function<void()> onPermissionDenied) {
    Device::RequestMicrophonePermission(OrNothing(std::move(onPermissionGranted)),
                                        OrNothing(std::move(onPermissionDenied)));
}

}  // namespace Velquor::PermissionHelper
