/*
 * Configures the audio session through AudioFixerIOS when the device runs iOS, and returns without
 * doing anything on other platforms.
 */
#include "services/audio/AudioEngineCallbackHandler.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "speech/audio/AudioFixerIOS.h"

namespace Velquor {

void AudioEngineCallbackHandler::PreInitialize() {
    if (!Device::IS_IOS) return;
    Log::Info("AudioManager: configuring ios audio");
    AudioFixerIOS::ConfigureAudio();
}

}  // namespace Velquor
