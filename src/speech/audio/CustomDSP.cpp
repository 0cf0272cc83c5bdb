/*
 * Moves one metering effect to whichever bus playback last started on. Initialize takes the effect
 * from the bridge and subscribes to playback starts, and each start on a different bus detaches it
 * from the old one first.
 */
#include "speech/audio/CustomDSP.h"

#include "speech/audio/LipSyncAudioBridge.h"
#include "speech/synthesis/SpeechSynthesisController.h"

namespace Velquor {

VQ_REGISTER(CustomDSP);

void CustomDSP::Initialize(Ref<SpeechSynthesisController> controller, Ref<LipSyncAudioBridge> lipSyncAudioBridgeRef) {
    if (_isInitialized) return Log::Warning("CustomDSP is already initialized");
    if (!controller) throw std::invalid_argument("CustomDSP is missing required references");
    // Set before the bridge is checked, so a call without a bridge is final, whereas one without a
    // controller throws earlier and can be repeated.
    _isInitialized = true;
    if (!lipSyncAudioBridgeRef) return Log::Warning("CustomDSP is missing LipSyncAudioBridge");

    _customDsp = lipSyncAudioBridgeRef->Meter();
    Listen(controller->OnMiddlewareChannelGroupPlaybackStarted, &CustomDSP::HandleChannelGroupPlaybackStarted);
}

void CustomDSP::HandleChannelGroupPlaybackStarted(AudioBus bus) {
    if (_channelGroup == bus) return;
    Detach();
    if (!bus.AddEffect(_customDsp)) return Log::Error("Error adding custom DSP to channel group: the bus is full");
    // Recorded only on success, so after a full bus the next start tries again. It also means
    // Detach never meets a bus without an effect.
    _channelGroup = bus;
}

void CustomDSP::Detach() {
    if (_channelGroup) _channelGroup->RemoveEffect(*_customDsp);
    _channelGroup.reset();
}

}  // namespace Velquor
