#pragma once

#include <memory>

#include "speech/audio/OggOpusPacketExtractor.h"

struct OpusDecoder;

namespace Velquor {

/// Decodes one Ogg Opus stream to mono samples while it arrives, without the encoder's padding at either end. A
/// packet that does not decode is skipped. Any thread may use it, one at a time.
class OpusStreamDecoder {
public:
    /// Opus decodes at five rates only. For any other, the samples come at 48,000 Hz.
    explicit OpusStreamDecoder(int preferredSampleRate);

    int SampleRate() const { return _sampleRate; }
    /// The samples that these bytes complete.
    std::vector<float> Decode(std::span<const uint8_t> bytes);

private:
    int64_t AtOwnRate(int64_t granules) const;
    /// Where the stream ends, counted like `_decodedSamples`.
    int64_t EndSample() const;

    int _sampleRate;
    std::shared_ptr<OpusDecoder> _opusDecoder;
    OggOpusPacketExtractor _oggExtractor;
    /// So far, the pre-skip included.
    int64_t _decodedSamples = 0;
};

}  // namespace Velquor
