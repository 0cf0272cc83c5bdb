/*
 * Appends each block that the mixer announces to one growing interleaved vector, and builds the
 * single-side and averaged versions from it as fresh copies on request.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/mixer/AudioSystem.h"

namespace Velquor {

using namespace AudioFormat;

AudioRecorder::AudioRecorder() {
    AudioSystem::Get().OnBlockMixed.Subscribe(
        *this, [this](std::span<const float> block) { _samples.insert(_samples.end(), block.begin(), block.end()); });
}

std::vector<float> AudioRecorder::Channel(int channel) const {
    std::vector<float> side(_samples.size() / CHANNELS);
    // Channel 1 takes the samples at 1, 3, 5 and so on; the channel must be 0 or 1.
    for (size_t i = 0; i < side.size(); ++i) side[i] = _samples[i * CHANNELS + channel];
    return side;
}

std::vector<float> AudioRecorder::Mono() const {
    std::vector<float> mono = Channel(0);
    std::ranges::transform(mono, Channel(1), mono.begin(), [](float left, float right) { return (left + right) / 2; });
    return mono;
}

}  // namespace Velquor
