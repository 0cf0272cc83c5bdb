/*
 * Filters the microphone's blocks down to the ring's lower rate and writes them round and round
 * into one second of samples. The constructor subscribes Record to the block event, which fills
 * the ring and moves the position on, and Read copies a stretch out.
 */
#include "engine/audio/capture/MicrophoneRing.h"

#include <numeric>

#include "engine/audio/capture/Microphone.h"
#include "engine/math/Math.h"

namespace Velquor {
namespace {

constexpr int DECIMATION = Microphone::SAMPLE_RATE / MicrophoneRing::SAMPLE_RATE;
constexpr int TAPS = 48;
constexpr float CUTOFF_HZ = 7200;

/// Removes what the lower rate cannot hold.
const std::array<float, TAPS> LOW_PASS = [] {
    constexpr float WIDTH = 2 * CUTOFF_HZ / Microphone::SAMPLE_RATE;
    std::array<float, TAPS> kernel;
    for (int tap = 0; tap < TAPS; ++tap) {
        // The even number of taps puts the centre between two of them, so x is never 0 in the
        // division below.
        const float x = PI * (static_cast<float>(tap) - (TAPS - 1) / 2.0f);
        const float hamming = 0.54f + 0.46f * std::cos(2 * x / TAPS);
        kernel[tap] = hamming * std::sin(WIDTH * x) / x;
    }
    return kernel;
}();

}  // namespace

// Starting with this much silence makes each DECIMATION input samples yield one output, from the
// first block on. Record leaves the same amount behind after whole multiples.
MicrophoneRing::MicrophoneRing() : _window(TAPS - DECIMATION) {
    Microphone::OnBlock.Subscribe(*this, [this](std::span<const float> block) { Record(block); });
}

std::vector<float> MicrophoneRing::Read(int from, int to) const {
    if (std::min(from, to) < 0 || std::max(from, to) >= LENGTH) throw std::out_of_range("Not a place in the ring");
    std::vector<float> samples;
    // From 15998 to 2 this gives the samples at 15998, 15999, 0 and 1.
    for (int i = from; i != to; i = (i + 1) % LENGTH) samples.push_back(_ring[i]);
    return samples;
}

void MicrophoneRing::Record(std::span<const float> block) {
    _window.insert(_window.end(), block.begin(), block.end());
    auto start = _window.begin();
    for (; _window.end() - start >= TAPS; start += DECIMATION) {
        _ring[_position] = std::transform_reduce(LOW_PASS.begin(), LOW_PASS.end(), start, 0.0f);
        _position = (_position + 1) % LENGTH;
    }
    _window.erase(_window.begin(), start);
}

}  // namespace Velquor
