#pragma once

#include <atomic>
#include <span>

#include "engine/audio/Sound.h"
#include "engine/audio/mixer/Glide.h"
#include "engine/audio/mixer/Resampler.h"

namespace Velquor {

/// One sound on its way into a bus. The main thread steers it through the atomics; `Mix` is the mixer thread's.
class Voice {
public:
    Voice(std::shared_ptr<Sound> sound, int bus, bool loop = false, int64_t firstFrame = 0);

    std::array<std::atomic<float>, AudioFormat::CHANNELS> gains{1.0f, 1.0f};
    std::atomic<float> pitch = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopping = false;

    int Bus() const { return _bus; }
    bool HasEnded() const { return _hasEnded; }
    int PositionMs() const { return static_cast<int>(_framesPlayed * 1000 / _sampleRate); }
    void DecodeAhead() { _reader->DecodeAhead(); }

    /// Adds one block to `block`, or only moves on by one when `block` is empty. Returns false once it has ended.
    bool Mix(std::span<float> block);

private:
    void Render(std::span<float> block, Ramp left, Ramp right, double step);
    void Skip(double step);
    int FramesNeeded(double step) const;
    void CountFrames(int delivered, int needed);

    std::shared_ptr<Sound> _sound;
    std::unique_ptr<SoundReader> _reader;
    int _bus;
    int _sampleRate;
    int _channels;
    std::atomic<int64_t> _framesPlayed = 0;
    std::atomic<bool> _hasEnded = false;

    bool _hasStarted = false;
    bool _isResampling = false;
    /// Silence read beyond the end, which pushes the last frames out of the resamplers.
    int _framesPastEnd = 0;
    /// 1 while running and 0 while paused or stopped. It changes across one block, so that neither clicks.
    float _gate = 1;
    std::array<Glide, AudioFormat::CHANNELS> _gains;
    Glide _pitch;
    std::array<Resampler, AudioFormat::CHANNELS> _resamplers;
};

}  // namespace Velquor
