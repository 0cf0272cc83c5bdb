/*
 * Plays one sound on a mixer channel, and with each `Update` copies its position and state from
 * the mixer and moves a requested fade-out along.
 */
#include "speech/synthesis/SpeechChannel.h"

namespace Velquor {

// The sound is played from `_speech`, which therefore has to be declared before `_channel`.
SpeechChannel::SpeechChannel(SynthesizedSpeech speech, AudioBus bus, std::optional<Vec3> position)
    : _speech(std::move(speech)),
      _channel(Audio::Play(_speech.sound, bus, {.position = position})),
      // A very short sound may be over already, but it has been played.
      _isActive(_channel.Volume() > 0) {}

float SpeechChannel::Fraction() const {
    // A stream may so far hold less than its expected length, so the longer one counts. The floor
    // of 1 ms prevents a division by zero.
    const float lengthMs =
        std::max({static_cast<float>(_speech.sound->LengthMs()), _speech.lengthInSeconds * 1000, 1.0f});
    return static_cast<float>(_positionMs) / lengthMs;
}

void SpeechChannel::Update() {
    // Read before `IsPlaying`: if the sound ends between the two calls, its full length replaces
    // this value.
    const int positionMs = _channel.PositionMs();
    _isActive = _channel.IsPlaying();
    _positionMs = _isActive ? positionMs : _speech.sound->LengthMs();
    if (!_fadeStartTime) return;

    const float progress = static_cast<float>(Clock::UnscaledTime() - *_fadeStartTime) / FADE_OUT_SECONDS;
    // The ease rises late, so halfway through the fade the volume is still about 0.97.
    if (progress < 1) return _channel.SetVolume(1 - ApplyEase(Ease::InExpo, progress));
    _channel.Stop();
    _isActive = false;
}

}  // namespace Velquor
