/*
 * Computes output samples as weighted sums of 16 neighbouring input samples, with weights from a
 * table made at startup. Between blocks it keeps the last 16 inputs and the position of the next
 * output, so that blocks join seamlessly. Callers must ask InputNeeded before Process or Skip,
 * since both move that position.
 */
#include "engine/audio/mixer/Resampler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace Velquor {
namespace {

using AudioFormat::BLOCK_FRAMES;
using Kernel = std::array<float, Resampler::TAPS>;

constexpr int MIN_SAMPLE_RATE = 1000;
// The distance between two input samples is divided into this many steps, each with its own
// kernel.
constexpr int PHASES = 512;
/// As a share of the input's Nyquist frequency.
constexpr double CUTOFF = 0.94;

Kernel MakeKernel(double fraction) {
    constexpr double HALF = Resampler::TAPS / 2.0;
    Kernel kernel;
    for (int tap = 0; tap < Resampler::TAPS; ++tap) {
        // The kernel's centre lies `fraction` of the way from tap 7 to tap 8.
        const double x = std::numbers::pi * (tap - (HALF - 1) - fraction);
        const double blackman = 0.42 + 0.5 * std::cos(x / HALF) + 0.08 * std::cos(2 * x / HALF);
        kernel[tap] = static_cast<float>(blackman * (x == 0 ? CUTOFF : std::sin(CUTOFF * x) / x));
    }
    // Weights that sum to 1 leave a constant level unchanged.
    const float sum = std::accumulate(kernel.begin(), kernel.end(), 0.0f);
    for (float& weight : kernel) weight /= sum;
    return kernel;
}

const std::array<Kernel, PHASES> KERNELS = [] {
    std::array<Kernel, PHASES> kernels;
    // Process rounds positions down to a phase, so a kernel made for the middle of its phase is at
    // most half a phase off.
    for (int phase = 0; phase < PHASES; ++phase) kernels[phase] = MakeKernel((phase + 0.5) / PHASES);
    return kernels;
}();

/// Four independent sums, so that the compiler can keep them in one vector register.
float Convolve(const float* samples, const Kernel& kernel) {
    std::array<float, 4> sums{};
    for (size_t tap = 0; tap < kernel.size(); tap += sums.size()) {
        for (size_t lane = 0; lane < sums.size(); ++lane) sums[lane] += samples[tap + lane] * kernel[tap + lane];
    }
    return (sums[0] + sums[2]) + (sums[1] + sums[3]);
}

}  // namespace

int Resampler::CheckedRate(int sampleRate) {
    if (sampleRate < MIN_SAMPLE_RATE || sampleRate > AudioFormat::SAMPLE_RATE * MAX_STEP) {
        throw std::invalid_argument(fmt::format("Cannot play sound at {} Hz", sampleRate));
    }
    return sampleRate;
}

std::vector<float> Resampler::ToMixerRate(std::span<const float> samples, int sampleRate) {
    if (CheckedRate(sampleRate) == AudioFormat::SAMPLE_RATE) return {samples.begin(), samples.end()};

    const double step = static_cast<double>(sampleRate) / AudioFormat::SAMPLE_RATE;
    const size_t length = samples.size() * AudioFormat::SAMPLE_RATE / sampleRate;
    std::vector<float> input(samples.begin(), samples.end());
    // The last block reads beyond the signal and finds silence there. The output has a spare block
    // for the same reason, as whole blocks are written, and is cut to length at the end.
    input.resize(input.size() + MAX_BLOCK_INPUT);
    std::vector<float> output(length + BLOCK_FRAMES);

    Resampler resampler;
    for (size_t read = 0, written = 0; written < length; written += BLOCK_FRAMES) {
        const int needed = resampler.InputNeeded(step);
        resampler.Process(&input[read], &output[written], 1, step);
        read += needed;
    }
    output.resize(length);
    return output;
}

void Resampler::Process(const float* input, float* output, int stride, double step) {
    const int count = InputNeeded(step);
    std::array<float, TAPS + MAX_BLOCK_INPUT> window;
    std::ranges::copy(_history, window.begin());
    for (int i = 0; i < count; ++i) window[TAPS + i] = input[i * stride];

    for (int i = 0; i < BLOCK_FRAMES; ++i) {
        // The whole part picks the first window sample and the rest picks the kernel. A position
        // of 9.25 gives 4736, so the window starts at 9 with kernel 128. Its centre is at 16.25, a
        // quarter past the first new sample.
        const auto position = static_cast<unsigned>((_phase + step * i) * PHASES);
        output[i * stride] = Convolve(&window[position / PHASES], KERNELS[position % PHASES]);
    }
    std::copy_n(&window[count], TAPS, _history.begin());
    // What remains is the fraction of a sample, from 0 to below 1. The first block starts at 9 and
    // therefore takes 9 samples more.
    _phase += step * BLOCK_FRAMES - count;
}

void Resampler::Skip(double step) {
    // The skipped input was never seen, so the next block starts from silence and not from samples
    // of an earlier place.
    _history.fill(0);
    _phase += step * BLOCK_FRAMES - InputNeeded(step);
}

}  // namespace Velquor
