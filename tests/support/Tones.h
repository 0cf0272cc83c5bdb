#pragma once

// Makes test tones and measures what comes out of the mixer. Signals are mono, by default at the mixer's rate.

#include <span>
#include <vector>

#include "engine/audio/AudioFormat.h"

namespace Velquor::Tones {

using Signal = std::span<const float>;

std::vector<float> Sine(double frequency, double seconds, float amplitude = 0.5f, int rate = AudioFormat::SAMPLE_RATE);
/// The part between two times. Throws when the signal is shorter.
Signal Slice(Signal signal, double from, double to, int rate = AudioFormat::SAMPLE_RATE);

float Peak(Signal signal);
float Rms(Signal signal);
/// The frequency of a single tone, from its zero crossings.
double Pitch(Signal signal, int rate = AudioFormat::SAMPLE_RATE);
/// From the first to the last sample that is not close to silence.
double SoundingSeconds(Signal signal, int rate = AudioFormat::SAMPLE_RATE);
/// The largest second difference. It is tiny for a low tone, and as large as the jump for a click.
float SharpestKink(Signal signal);
/// The largest difference between two signals, over the length of the shorter.
float MaxDifference(Signal a, Signal b);

}  // namespace Velquor::Tones
