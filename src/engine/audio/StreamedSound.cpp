/*
 * Passes samples from one writer to one reader through a linked row of fixed chunks and two
 * growing counters. Write fills the last chunk and raises _written; Take copies, follows next and
 * raises _read; a later Write frees the chunks that have been read through.
 */
#include "engine/audio/StreamedSound.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/mixer/Resampler.h"

namespace Velquor {

class StreamedSound::Reader : public SoundReader {
public:
    Reader(StreamedSound& stream, const Chunk* firstChunk) : _stream(stream), _chunk(firstChunk) {}

    int Read(float* frames, int count) override { return Take(frames, count); }
    int Skip(int count) override { return Take(nullptr, count); }
    bool IsAtEnd() const override { return _stream.IsDrained(); }

private:
    int Take(float* destination, int count) {
        count = static_cast<int>(std::min<int64_t>(count, _stream.BufferedSamples()));
        const int64_t start = _stream._read;
        for (int done = 0; done < count;) {
            const int offset = static_cast<int>((start + done) % CHUNK_SAMPLES);
            const int run = std::min(count - done, CHUNK_SAMPLES - offset);
            if (destination) std::copy_n(&_chunk->samples[offset], run, destination + done);
            if (offset + run == CHUNK_SAMPLES) _chunk = _chunk->next;
            done += run;
        }
        // Raised only after _chunk has moved on, because from then on Write may free the chunks
        // behind it.
        _stream._read = start + count;
        return count;
    }

    StreamedSound& _stream;
    const Chunk* _chunk;
};

StreamedSound::StreamedSound(int sampleRate)
    : _sampleRate(Resampler::CheckedRate(sampleRate)), _chunks(1), _firstChunk(&_chunks.front()) {}

void StreamedSound::Write(std::span<const float> samples) {
    if (_finished) return;
    // With 9000 samples read and none freed, two chunks go and _freedSamples becomes 8192. The
    // chunk being read stays, and removing from a deque's front leaves the others in place.
    for (; _read - _freedSamples >= CHUNK_SAMPLES; _freedSamples += CHUNK_SAMPLES) _chunks.pop_front();

    while (!samples.empty()) {
        Chunk& chunk = _chunks.back();
        const size_t offset = _written % CHUNK_SAMPLES;
        const size_t run = std::min(samples.size(), CHUNK_SAMPLES - offset);
        std::copy_n(samples.begin(), run, &chunk.samples[offset]);
        // A full chunk has its successor before the reader can reach its end.
        if (offset + run == CHUNK_SAMPLES) chunk.next = &_chunks.emplace_back();
        _written += static_cast<int64_t>(run);
        samples = samples.subspan(run);
    }
}

int64_t StreamedSound::BufferedSamples() const {
    // _read is loaded first: _written only grows, so the difference cannot be negative. In the
    // other order, the reader could pass the older _written in between.
    const int64_t read = _read;
    return _written - read;
}

std::unique_ptr<SoundReader> StreamedSound::Open(bool loop, int64_t firstFrame) {
    if (!_firstChunk) throw std::logic_error("A streamed sound can be played only once");
    return std::make_unique<Reader>(*this, std::exchange(_firstChunk, nullptr));
}

}  // namespace Velquor
