#pragma once

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace Velquor {

class LipSyncAudioBridge;
class SpeechSynthesisController;

/// Keeps a lip-sync bridge's meter on the bus on which a speaker last spoke. The meter hears the whole bus, so a
/// speaker with a mouth should have its speech type to itself.
class CustomDSP : public Component {
public:
    /// Throws `std::invalid_argument` without a controller.
    void Initialize(Ref<SpeechSynthesisController> controller, Ref<LipSyncAudioBridge> lipSyncAudioBridgeRef);
    bool IsInitialized() const { return _isInitialized; }

private:
    void Destroyed() override { Detach(); }
    void HandleChannelGroupPlaybackStarted(AudioBus bus);
    void Detach();

    bool _isInitialized = false;
    std::shared_ptr<AudioEffect> _customDsp;
    std::optional<AudioBus> _channelGroup;
};

}  // namespace Velquor
