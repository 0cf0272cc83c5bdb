/*
 * Generates sine tones and reduces signals to single numbers that a test can compare. The
 * functions keep no state, and `Slice` returns a view, so the samples must outlive it.
 */
#include "support/Tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace Velquor::Tones {

std::vector<float> Sine(double frequency, double seconds, float amplitude, int rate) {
    std::vector<float> samples(std::lround(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / rate));
    }
    return samples;
}

Signal Slice(Signal signal, double from, double to, int rate) {
    const size_t first = std::lround(from * rate);
    const size_t last = std::lround(to * rate);
    // Only the end is checked: `from` must be neither negative nor after `to`.
    if (last > signal.size()) throw std::out_of_range("The signal is too short");
    return signal.subspan(first, last - first);
}

float Peak(Signal signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(Signal signal) {
    // The 0.0 makes the sum a double. The signal must not be empty, as the energy is divided by
    // its size.
    const double energy = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / signal.size()));
}

double Pitch(Signal signal, int rate) {
    std::vector<double> crossings;
    for (size_t i = 1; i < signal.size(); ++i) {
        // Takes rising crossings only, one per period, and places them between samples: from -0.1
        // to 0.3 the crossing lies 0.75 samples before `i`.
        if (signal[i - 1] < 0 && signal[i] >= 0)
            crossings.push_back(i - double{signal[i]} / (signal[i] - signal[i - 1]));
    }
    // Five crossings span four periods: over 480 samples at 48000 Hz that is 400 Hz.
    return crossings.size() < 2 ? 0 : (crossings.size() - 1) * rate / (crossings.back() - crossings.front());
}

double SoundingSeconds(Signal signal, int rate) {
    const auto sounds = [](float sample) { return std::abs(sample) > 0.005f; };
    const auto first = std::find_if(signal.begin(), signal.end(), sounds);
    // `base()` points just past the last sounding sample, so a lone one counts as one sample. In
    // silence it is the beginning, which gives 0.
    const auto last = std::find_if(signal.rbegin(), signal.rend(), sounds).base();
    return first < last ? static_cast<double>(last - first) / rate : 0;
}

float SharpestKink(Signal signal) {
    float kink = 0;
    for (size_t i = 2; i < signal.size(); ++i) {
        // A steady slope cancels out to 0, while a step from 0 to 0.5 gives 0.5.
        kink = std::max(kink, std::abs(signal[i] - 2 * signal[i - 1] + signal[i - 2]));
    }
    return kink;
}

float MaxDifference(Signal a, Signal b) {
    float difference = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) difference = std::max(difference, std::abs(a[i] - b[i]));
    return difference;
}

}  // namespace Velquor::Tones
