#pragma once

#include "engine/audio/Audio.h"
#include "speech/synthesis/SpeechRequest.h"

namespace Velquor {

/// One utterance in the mixer: how far it has come, and its fade-out. The sound stops when this is destroyed.
class SpeechChannel {
public:
    static constexpr float FADE_OUT_SECONDS = 0.35f;

    SpeechChannel(SynthesizedSpeech speech, AudioBus bus, std::optional<Vec3> position);
    SpeechChannel(const SpeechChannel&) = delete;
    ~SpeechChannel() { _channel.Stop(); }

    AudioChannel Channel() const { return _channel; }
    /// Until `Update` has seen the end. False from the start when the mixer had no room.
    bool IsActive() const { return _isActive; }
    bool IsStopping() const { return _fadeStartTime.has_value(); }
    /// Both keep their last value after the end.
    int PositionMs() const { return _positionMs; }
    float Fraction() const;

    /// Call it once a frame.
    void Update();
    void FadeOutAndStop() { _fadeStartTime = Clock::UnscaledTime(); }

private:
    SynthesizedSpeech _speech;
    AudioChannel _channel;
    bool _isActive;
    int _positionMs = 0;
    std::optional<double> _fadeStartTime;
};

}  // namespace Velquor
