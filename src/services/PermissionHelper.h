#pragma once

#include <functional>
#include <string>

namespace Velquor::PermissionHelper {

/// Calls exactly one of the two, on the main thread. Either may be empty. It is granted only when a microphone opens.
void RequestMicrophonePermission(std::function<void()> onPermissionGranted, std::function<void()> onPermissionDenied);
/// Whether the platform asks the learner. Elsewhere a refusal means that there is no microphone.
bool AsksForMicrophone();
/// What a refusal tells the learner: where the platform asks, that the permission is missing; elsewhere that there is
/// no microphone, which is then the only cause. In the interface's language.
std::string MicrophoneRefusedText();

}  // namespace Velquor::PermissionHelper
