#pragma once

// Playing sound. Everything here is for the main thread.
//
//   const AudioBus bus = AudioBus::Get("bus:/Dialogue");
//   AudioChannel channel = Audio::Play(std::make_shared<SampledSound>(samples, 22050), bus);
//
//   auto stream = std::make_shared<StreamedSound>(24000);      for samples that are still arriving
//   stream->Write(firstSamples);
//   channel = Audio::Play(stream, bus);
//
// Authored sounds, volume controls and mix states are in events/SoundBanks.h, the microphone is in
// capture/Microphone.h.
//
// Until the program calls `UseDevices`, and whenever there are no speakers, the mixer follows the engine's unscaled
// clock on the main thread. It then only keeps time, and mixes just the buses that have an effect, unless an
// `AudioRecorder` listens.
//
// Sound devices come and go: speakers and a microphone that are missing at the start, or lost later, are looked for
// every few seconds and taken when they appear, and the sound driver is chosen again whenever no device at all could
// be opened (a sound server that starts after the program). Each loss and each return is logged once, with the sound
// library's own complaints folded into that line. What a caller can ask:
//
//   Audio::OutputName() != "none"          speakers are playing
//   Microphone::IsAvailable()              a capture device opens now (capture/Microphone.h)
//   Microphone::OnAvailabilityChanged      the microphone was found missing (false) or came back (true)
//   VoiceCapture::OnDeviceLost             the microphone that a capture was recording from went away
//   Audio::OnDeviceChanged                 any of these changed

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioEffect.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Sound.h"
#include "engine/flow/Event.h"
#include "engine/math/Math.h"

namespace Velquor {

class Playback;

/// A handle to a bus. Buses last as long as the program. By default it is the master bus, "bus:/".
class AudioBus {
public:
    /// The bus at a path such as "bus:/Ambience/Weather". It and its parents are made if they do not exist yet.
    /// Throws `std::invalid_argument` for a path that does not begin with "bus:/".
    static AudioBus Get(std::string_view path);

    AudioBus() = default;

    /// Returns false when the bus has no room for it. Adding an effect twice changes nothing.
    bool AddEffect(std::shared_ptr<AudioEffect> effect) const;
    /// When this returns, the effect is not running and will not run again. Harmless for one that was never added.
    void RemoveEffect(const AudioEffect& effect) const;

    int Index() const { return _index; }
    auto operator<=>(const AudioBus&) const = default;

private:
    explicit AudioBus(int index) : _index(index) {}

    int _index = 0;
};

/// A handle to one playback. Dropping it changes nothing; every call on an empty or ended one is harmless.
class AudioChannel {
public:
    AudioChannel() = default;
    explicit AudioChannel(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    /// True until the sound has ended or been stopped, also while it is paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// How much of the sound has been played; 0 once it has ended.
    int PositionMs() const;
    float Volume() const;

    void SetPaused(bool paused) const;
    void SetVolume(float volume) const;
    /// A factor for both speed and pitch.
    void SetPitch(float pitch) const;
    /// Matters only for a sound that is played with a range.
    void SetPosition(Vec3 position) const;
    void Stop() const;

private:
    std::weak_ptr<Playback> _playback;
};

struct PlayOptions {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int64_t firstFrame = 0;
    /// The distances up to which the sound is at full volume, and from which it is silent. With a range and a
    /// position, a sound is heard from that place; otherwise it is heard in the middle at its own level.
    std::optional<Vec2> range;
    std::optional<Vec3> position;
};

namespace Audio {

/// Speakers or a microphone were lost, or came back.
inline Event<> OnDeviceChanged;

/// From now on, plays on the system's speakers and records from its microphone.
void UseDevices();
bool IsUsingDevices();
/// The system's sound driver, or "none" while the mixer follows the clock.
std::string OutputName();
std::vector<std::string> OutputDevices();

/// Gives an empty channel when too many sounds are playing.
AudioChannel Play(std::shared_ptr<Sound> sound, AudioBus bus = {}, const PlayOptions& options = {});

}  // namespace Audio
}  // namespace Velquor
