/*
 * Implements the audio session calls as plain error logs, so calling them changes no audio
 * settings, registers nothing and never raises OnAudioRouteChanged.
 */
#include "speech/audio/AudioFixerIOS.h"

#include "engine/core/Log.h"

namespace Velquor {

void AudioFixerIOS::ConfigureAudio() {
    Log::Error("AudioFixerIOS.ConfigureAudio() called on non-iOS platform");
}

void AudioFixerIOS::RegisterForAudioRouteChangedCallbacks() {
    Log::Error("AudioFixerIOS.RegisterAudioRouteChangeCallback() called on non-iOS platform");
}

void AudioFixerIOS::UnregisterForAudioRouteChangedCallbacks() {
    Log::Error("AudioFixerIOS.UnregisterAudioRouteChangeCallback() called on non-iOS platform");
}

}  // namespace Velquor
