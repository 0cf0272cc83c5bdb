#pragma once

#include <cstdint>
#include <memory>

namespace Velquor {

/// One playback's way through a sound. Except for `DecodeAhead`, it is used by the mixer thread alone and must not
/// lock, allocate, decode or log.
class SoundReader {
public:
    virtual ~SoundReader() = default;

    /// Writes up to `count` interleaved frames and returns how many there were. The mixer fills a gap with silence.
    virtual int Read(float* frames, int count) = 0;
    /// Passes over frames that nobody would hear, and returns how many there were.
    virtual int Skip(int count) = 0;
    /// True once no frame will ever follow.
    virtual bool IsAtEnd() const = 0;
    /// Does the slow work that the next reads need. Runs outside the audio callback, on one thread at a time.
    virtual void DecodeAhead() {}
};

/// Something that `Audio::Play` can play: a `SampledSound`, a `StreamedSound` or an `AudioClip`. Sounds are held by
/// `std::shared_ptr`, and a playback keeps its sound alive.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    virtual ~Sound() = default;

    virtual int SampleRate() const = 0;
    /// One or two.
    virtual int Channels() const { return 1; }
    virtual int64_t FrameCount() const = 0;
    int LengthMs() const { return static_cast<int>(FrameCount() * 1000 / SampleRate()); }

    virtual std::unique_ptr<SoundReader> Open(bool loop, int64_t firstFrame) = 0;
};

}  // namespace Velquor
