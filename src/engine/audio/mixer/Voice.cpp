/*
 * Reads a sound, brings it to the mixer's rate and adds it to a bus with gliding gains. Mix first
 * settles the gate, gains and pitch for the block, then either renders it or skips the same
 * stretch of the sound. Both ways count the frames, which decides when the voice has ended.
 */
#include "engine/audio/mixer/Voice.h"

#include <algorithm>

namespace Velquor {

using namespace AudioFormat;

Voice::Voice(std::shared_ptr<Sound> sound, int bus, bool loop, int64_t firstFrame)
    : _sound(std::move(sound)),
      _reader(_sound->Open(loop, firstFrame)),
      _bus(bus),
      _sampleRate(_sound->SampleRate()),
      _channels(_sound->Channels()) {}

bool Voice::Mix(std::span<float> block) {
    // Read once, because the main thread may set it during the block. The voice must not end
    // before a block has faded it out.
    const bool isStopping = stopping;
    const float gateTarget = isStopping || paused ? 0.0f : 1.0f;
    // The first block starts at the set values, with nothing to glide from.
    if (!std::exchange(_hasStarted, true)) {
        for (int channel = 0; channel < CHANNELS; ++channel) _gains[channel].JumpTo(gains[channel]);
        _pitch.JumpTo(pitch);
        _gate = gateTarget;
    }
    const Ramp gate{std::exchange(_gate, gateTarget), gateTarget};
    // A paused voice stays where it is in the sound. One that is stopped while paused ends here,
    // as it is silent already.
    if (gate.IsSilent()) return !isStopping;

    const Ramp left = _gains[0].Towards(gains[0]) * gate;
    const Ramp right = _gains[1].Towards(gains[1]) * gate;
    const double rate = static_cast<double>(_pitch.Towards(pitch).to) * _sampleRate;
    const double step = std::clamp<double>(rate / SAMPLE_RATE, 0, Resampler::MAX_STEP);
    // Once on, resampling stays on even at step 1, because the resamplers hold frames that a
    // switch back would lose.
    _isResampling |= step != 1;

    if (block.empty() || (left.IsSilent() && right.IsSilent())) {
        Skip(step);
    } else {
        Render(block, left, right, step);
    }
    // The resamplers still hold the last frames when the reader is done. If 10 frames of silence
    // have followed them, that is less than 16, so another block is needed.
    if (_reader->IsAtEnd() && (!_isResampling || _framesPastEnd >= Resampler::TAPS)) _hasEnded = true;
    return !isStopping && !_hasEnded;
}

void Voice::Render(std::span<float> block, Ramp left, Ramp right, double step) {
    std::array<float, Resampler::MAX_BLOCK_INPUT * CHANNELS> input;
    const int needed = FramesNeeded(step);
    const int delivered = _reader->Read(input.data(), needed);
    // Frames that the reader could not deliver become silence.
    std::fill_n(input.data() + delivered * _channels, (needed - delivered) * _channels, 0.0f);
    CountFrames(delivered, needed);

    std::array<float, BLOCK_SAMPLES> resampled;
    for (int channel = 0; _isResampling && channel < _channels; ++channel) {
        _resamplers[channel].Process(&input[channel], &resampled[channel], _channels, step);
    }

    const float* frame = _isResampling ? resampled.data() : input.data();
    const int channels = _channels;
    for (int i = 0; i < BLOCK_FRAMES; ++i, frame += channels) {
        block[i * CHANNELS] += frame[0] * left.At(i);
        // The last channel feeds the right side, so a mono sound reaches both.
        block[i * CHANNELS + 1] += frame[channels - 1] * right.At(i);
    }
}

void Voice::Skip(double step) {
    // The count is taken before the resamplers skip, which changes what they need.
    const int needed = FramesNeeded(step);
    CountFrames(_reader->Skip(needed), needed);
    for (int channel = 0; _isResampling && channel < _channels; ++channel) _resamplers[channel].Skip(step);
}

int Voice::FramesNeeded(double step) const {
    // The resamplers in use move by the same steps, so the first one speaks for them.
    return _isResampling ? _resamplers[0].InputNeeded(step) : BLOCK_FRAMES;
}

void Voice::CountFrames(int delivered, int needed) {
    _framesPlayed.store(_framesPlayed + delivered, std::memory_order_relaxed);
    // A shortfall before the end does not count, or late decoding could end the voice early.
    if (delivered < needed && _reader->IsAtEnd()) _framesPastEnd += needed - delivered;
}

}  // namespace Velquor
