/*
 * Plays a clip through a single channel handle, which Play replaces and the other methods act on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"

namespace Velquor {

VQ_REGISTER(AudioSource);

void AudioSource::Describe(Fields& fields) {
    VQ_FIELDS(fields, clip, volume, loop, bus, range);
}

void AudioSource::Play() {
    // Ends the previous playback while its handle is still held; the assignment below would leave
    // it running out of reach.
    Stop();
    if (!clip) return;
    const PlayOptions options{.volume = volume, .loop = loop, .range = range, .position = Self()->Position()};
    _channel = Audio::Play(clip, AudioBus::Get(bus), options);
}

void AudioSource::Stop() {
    _channel.Stop();
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    _channel.SetVolume(volume);
}

}  // namespace Velquor
