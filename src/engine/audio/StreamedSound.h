#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <span>

#include "engine/audio/Sound.h"

namespace Velquor {

/// Mono samples that play while they are still arriving: an unbounded queue that one thread writes and the mixer
/// drains without a lock. When it runs dry the channel stays playing, silent and with its position held. The channel
/// ends once the stream is finished and drained. A stream is played once.
class StreamedSound : public Sound {
public:
    /// Throws `std::invalid_argument` for a rate that the mixer cannot play.
    explicit StreamedSound(int sampleRate);

    void Write(std::span<const float> samples);
    /// Announces that nothing more will be written. Later writes are dropped.
    void Finish() { _finished = true; }

    bool IsFinished() const { return _finished; }
    /// Samples written and not yet played.
    int64_t BufferedSamples() const;
    bool IsDrained() const { return IsFinished() && BufferedSamples() == 0; }

    int SampleRate() const override { return _sampleRate; }
    /// Samples written so far.
    int64_t FrameCount() const override { return _written; }
    std::unique_ptr<SoundReader> Open(bool loop, int64_t firstFrame) override;

private:
    class Reader;
    static constexpr int CHUNK_SAMPLES = 4096;

    struct Chunk {
        std::array<float, CHUNK_SAMPLES> samples;
        const Chunk* next = nullptr;
    };

    int _sampleRate;
    /// Only the writer touches the container; the reader follows `next`.
    std::deque<Chunk> _chunks;
    int64_t _freedSamples = 0;
    const Chunk* _firstChunk;
    std::atomic<int64_t> _written = 0;
    std::atomic<int64_t> _read = 0;
    std::atomic<bool> _finished = false;
};

}  // namespace Velquor
