/*
 * Backs the public handles with the one AudioSystem. A bus handle is just an index passed on to
 * the mixer, while a channel handle locks a weak pointer on each call, so once the playback object
 * is gone, setters do nothing and getters give false or 0. Setters merely store a value or raise a
 * flag in the shared Playback and do not wait for it to take effect.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/mixer/AudioSystem.h"
#include "engine/audio/mixer/Playback.h"
#include "engine/audio/mixer/SystemAudio.h"

namespace Velquor {

AudioBus AudioBus::Get(std::string_view path) {
    return AudioBus(AudioSystem::Get().BusAt(path));
}

bool AudioBus::AddEffect(std::shared_ptr<AudioEffect> effect) const {
    return AudioSystem::Get().mixer.AddEffect(_index, std::move(effect));
}

void AudioBus::RemoveEffect(const AudioEffect& effect) const {
    AudioSystem::Get().mixer.RemoveEffect(_index, effect);
}

bool AudioChannel::IsPlaying() const {
    const auto playback = _playback.lock();
    return playback && !playback->stopping && !playback->HasEnded();
}

bool AudioChannel::IsPaused() const {
    const auto playback = _playback.lock();
    return playback && IsPlaying() && playback->paused;
}

int AudioChannel::PositionMs() const {
    const auto playback = _playback.lock();
    // A stopped playback gives 0 at once, even while its object still exists, because IsPlaying
    // already looks at the stopping flag.
    return playback && IsPlaying() ? playback->PositionMs() : 0;
}

float AudioChannel::Volume() const {
    const auto playback = _playback.lock();
    // Not gated by IsPlaying, so the volume can still be read from a stopped playback whose object
    // lives.
    return playback ? playback->volume : 0;
}

void AudioChannel::SetPaused(bool paused) const {
    if (const auto playback = _playback.lock()) playback->paused = paused;
}

void AudioChannel::SetVolume(float volume) const {
    if (const auto playback = _playback.lock()) playback->volume = volume;
}

void AudioChannel::SetPitch(float pitch) const {
    if (const auto playback = _playback.lock()) playback->pitch = pitch;
}

void AudioChannel::SetPosition(Vec3 position) const {
    if (const auto playback = _playback.lock()) playback->position = position;
}

void AudioChannel::Stop() const {
    if (const auto playback = _playback.lock()) playback->stopping = true;
}

void Audio::UseDevices() {
    if (!IsUsingDevices()) AudioSystem::Get().UseDevices();
}

bool Audio::IsUsingDevices() {
    return AudioSystem::Get().IsUsingDevices();
}

std::string Audio::OutputName() {
    return AudioSystem::Get().HasSpeakers() ? SystemAudio::DriverName() : "none";
}

std::vector<std::string> Audio::OutputDevices() {
    if (!IsUsingDevices()) return {};
    return SystemAudio::DeviceNames(SystemAudio::Direction::Output);
}

AudioChannel Audio::Play(std::shared_ptr<Sound> sound, AudioBus bus, const PlayOptions& options) {
    const auto playback = std::make_shared<Playback>(std::move(sound), bus, options);
    // The channel holds no share of the playback, so once this returns the sound lives on only
    // through a share kept elsewhere. A refused playback gives an empty channel.
    return AudioSystem::Get().Start(playback) ? AudioChannel(playback) : AudioChannel();
}

}  // namespace Velquor
