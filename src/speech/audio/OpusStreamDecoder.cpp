#include "speech/audio/OpusStreamDecoder.h"

#include <opus.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/Log.h"

namespace Velquor {
namespace {

constexpr int GRANULE_RATE = 48000;
constexpr std::array SUPPORTED_RATES{8000, 12000, 16000, 24000, GRANULE_RATE};
constexpr int MAX_PACKET_SAMPLES = 5760;
/// Two bytes can stand for a whole packet of samples, so a small reply could otherwise fill the memory.
constexpr int64_t LONGEST_STREAM_SECONDS = 600;

int DecodingRate(int preferred) {
    return std::ranges::count(SUPPORTED_RATES, preferred) > 0 ? preferred : GRANULE_RATE;
}

}  // namespace

OpusStreamDecoder::OpusStreamDecoder(int preferredSampleRate) : _sampleRate(DecodingRate(preferredSampleRate)) {
    int error = OPUS_OK;
    OpusDecoder* decoder = opus_decoder_create(_sampleRate, 1, &error);
    if (!decoder) throw std::runtime_error(fmt::format("Cannot create the speech decoder: {}", opus_strerror(error)));
    _opusDecoder.reset(decoder, &opus_decoder_destroy);
}

std::vector<float> OpusStreamDecoder::Decode(std::span<const uint8_t> bytes) {
    _oggExtractor.AddData(bytes);
    const int64_t firstSample = AtOwnRate(_oggExtractor.PreSkipSamples());
    const int64_t endSample = EndSample();

    std::vector<float> samples;
    std::array<float, MAX_PACKET_SAMPLES> frame;
    while (const auto packet = _oggExtractor.TryDequeuePacket()) {
        if (_decodedSamples >= endSample) continue;
        const int count = opus_decode_float(_opusDecoder.get(), packet->data(), static_cast<int>(packet->size()),
                                            frame.data(), MAX_PACKET_SAMPLES, 0);
        if (count < 0) {
            Log::Warning("[OpusStreamDecoder] Opus decode error: {}", opus_strerror(count));
            continue;
        }
        const int64_t from = std::clamp<int64_t>(firstSample - _decodedSamples, 0, count);
        const int64_t to = std::clamp<int64_t>(endSample - _decodedSamples, from, count);
        samples.insert(samples.end(), frame.begin() + from, frame.begin() + to);
        _decodedSamples += count;
    }
    return samples;
}

int64_t OpusStreamDecoder::AtOwnRate(int64_t granules) const {
    return granules / (GRANULE_RATE / _sampleRate);
}

int64_t OpusStreamDecoder::EndSample() const {
    const int64_t longest = LONGEST_STREAM_SECONDS * _sampleRate;
    const int64_t endGranule = _oggExtractor.EndGranulePosition();
    if (endGranule <= 0) return longest;
    if (endGranule < _oggExtractor.PreSkipSamples()) {
        Log::Warning("[OpusStreamDecoder] Computed negative expected total samples – ignoring trimming logic");
        return longest;
    }
    return std::min(AtOwnRate(endGranule), longest);
}

}  // namespace Velquor
