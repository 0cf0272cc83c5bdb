/*
 * Checks the rate at construction and gives each playback its own MemoryReader over one sample
 * array, which stays in place because nothing changes the vector afterwards.
 */
#include "engine/audio/SampledSound.h"

#include "engine/audio/mixer/MemoryReader.h"
#include "engine/audio/mixer/Resampler.h"

namespace Velquor {

SampledSound::SampledSound(std::vector<float> samples, int sampleRate)
    : _samples(std::move(samples)), _sampleRate(Resampler::CheckedRate(sampleRate)) {}

std::unique_ptr<SoundReader> SampledSound::Open(bool loop, int64_t firstFrame) {
    return std::make_unique<MemoryReader>(_samples.data(), *this, loop, firstFrame);
}

}  // namespace Velquor
