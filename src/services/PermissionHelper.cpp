#include "services/PermissionHelper.h"

#include "engine/audio/Audio.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/audio/mixer/SystemAudio.h"
#include "engine/device/Device.h"

namespace Velquor::PermissionHelper {
namespace {

std::function<void()> OrNothing(std::function<void()> callback) {
    return callback ? std::move(callback) : [] {};
}

/// Whether a microphone opens now.
bool CanRecord() {
    if (!Audio::IsUsingDevices()) return !Microphone::Devices().empty();
    try {
        SystemAudio::Close(SystemAudio::OpenInput());
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("No microphone: {}", error.what());
        return false;
    }
}

}  // namespace

void RequestMicrophonePermission(std::function<void()> onPermissionGranted, std::function<void()> onPermissionDenied) {
    // A microphone that does not open cannot hear the learner, whatever the platform answered, so it counts as refused.
    // A desktop asks no one.
    Device::RequestMicrophonePermission(
        [granted = OrNothing(std::move(onPermissionGranted)), denied = OrNothing(onPermissionDenied)] {
            CanRecord() ? granted() : denied();
        },
        OrNothing(onPermissionDenied));
}

}  // namespace Velquor::PermissionHelper
