#pragma once

#include <functional>

namespace Velquor::PermissionHelper {

/// Calls exactly one of the two, on the main thread. Either may be empty. It is granted only when a microphone opens.
void RequestMicrophonePermission(std::function<void()> onPermissionGranted, std::function<void()> onPermissionDenied);

}  // namespace Velquor::PermissionHelper
