#pragma once

#include <memory>

#include "speech/audio/OggOpusPacketExtractor.h"

struct OpusDecoder;

namespace Velquor {

/// Decodes one Ogg Opus stream to mono samples while it arrives, without the encoder's padding at either end and at
/// the volume that the stream asks for, but never beyond full scale. The audio of a packet that is lost or does not
/// decode is made up, so that what follows keeps its time. Any thread may use it, one at a time.
class OpusStreamDecoder {
public:
    /// Opus decodes at five rates only. For any other, the samples come at 48,000 Hz.
    explicit OpusStreamDecoder(int preferredSampleRate);

    int SampleRate() const { return _sampleRate; }
    /// The samples that these bytes complete.
    std::vector<float> Decode(std::span<const uint8_t> bytes);

private:
    int64_t AtOwnRate(int64_t granules) const;
    void TakeOverHead();
    void SetEnd(int64_t endGranule);
    /// Where the stream ends, counted like `_decodedSamples`.
    int64_t EndSample() const;
    /// Makes up this many samples, or fewer where the stream ends.
    void Conceal(int64_t sampleCount, std::vector<float>& samples);
    void Append(std::span<const float> decoded, std::vector<float>& samples);

    int _sampleRate;
    std::shared_ptr<OpusDecoder> _opusDecoder;
    OggOpusPacketExtractor _oggExtractor;
    /// So far, the pre-skip and the samples made up included.
    int64_t _decodedSamples = 0;
    /// -1 until the end of the stream is known.
    int64_t _endSample = -1;
    bool _tookOverHead = false;
};

}  // namespace Velquor
