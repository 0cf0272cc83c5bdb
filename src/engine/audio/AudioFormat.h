#pragma once

namespace Velquor::AudioFormat {

/// The mixer works on interleaved stereo floats, one block at a time.
constexpr int SAMPLE_RATE = 48000;
constexpr int CHANNELS = 2;
constexpr int BLOCK_FRAMES = 256;
constexpr int BLOCK_SAMPLES = BLOCK_FRAMES * CHANNELS;
/// How many blocks the output device asks for at once.
constexpr int DEVICE_BLOCKS = 4;

}  // namespace Velquor::AudioFormat
