/*
 * Connects a mixer to the output device. The device's callback renders blocks, while a second
 * thread keeps the voices decoded ahead of it, working from a list that the main thread updates
 * through FollowVoices.
 */
#include "engine/audio/mixer/Speakers.h"

#include "engine/audio/mixer/Mixer.h"
#include "engine/audio/mixer/SystemAudio.h"

namespace Velquor {
namespace {

using namespace AudioFormat;

constexpr std::chrono::milliseconds DECODE_INTERVAL{50};

}  // namespace

Speakers::Speakers(Mixer& mixer) : _mixer(mixer), _voices(mixer.Voices()) {
    // The device comes first, so a failure to open it throws before there is a decoding thread.
    _device = SystemAudio::OpenOutput(&Fill, &mixer);
    _decoder = std::jthread([this](const std::stop_token& stop) { DecodeUntilStopped(stop); });
}

Speakers::~Speakers() {
    // Closing ends the callbacks into the mixer. The decoder is the last member, so it is stopped
    // and joined before the mutex and the list that it uses go away.
    SystemAudio::Close(_device);
}

bool Speakers::IsConnected() const {
    return SystemAudio::IsRunning(_device);
}

void Speakers::FollowVoices() {
    const std::scoped_lock lock(_mutex);
    if (_voices == _mixer.Voices()) return;
    _voices = _mixer.Voices();
    _hasNewVoices = true;
    _voicesChanged.notify_one();
}

void Speakers::Fill(void* mixer, uint8_t* bytes, int size) {
    std::span samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
    for (; samples.size() >= BLOCK_SAMPLES; samples = samples.subspan(BLOCK_SAMPLES)) {
        static_cast<Mixer*>(mixer)->Render(samples.first<BLOCK_SAMPLES>());
    }
}

void Speakers::DecodeUntilStopped(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(_mutex);
        // Wakes for new voices, for a stop, or after 50 ms to top up the ones already playing.
        _voicesChanged.wait_for(lock, stop, DECODE_INTERVAL, [this] { return _hasNewVoices; });
        _hasNewVoices = false;
        // Decoding works on a copy, so FollowVoices does not have to wait for it, and the copy
        // keeps the voices alive meanwhile.
        const auto voices = _voices;
        lock.unlock();
        for (const auto& voice : voices) voice->DecodeAhead();
    }
}

}  // namespace Velquor
