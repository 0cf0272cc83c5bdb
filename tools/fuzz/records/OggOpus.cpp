// No bytes may crash the Ogg reader or the decoder behind it, and where they are cut must change neither the packets
// nor the samples.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

#include "engine/core/Log.h"
#include "speech/audio/OpusStreamDecoder.h"

using namespace Velquor;

namespace {

constexpr std::array SAMPLE_RATES{8000, 24000, 44100, 48000};

auto Extract(std::span<const uint8_t> bytes, size_t pieceSize) {
    OggOpusPacketExtractor extractor;
    for (size_t start = 0; start < bytes.size(); start += pieceSize) {
        extractor.AddData(bytes.subspan(start, std::min(pieceSize, bytes.size() - start)));
    }
    std::vector<OggOpusPacketExtractor::Packet> packets;
    while (auto packet = extractor.TryDequeuePacket()) packets.push_back(std::move(*packet));
    return std::tuple(packets, extractor.PreSkipSamples(), extractor.OutputGain(), extractor.StartGranulePosition(),
                      extractor.EndGranulePosition());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Log::SetPrintThreshold(LogType::Error);
    const std::span bytes(data, size);
    if (Extract(bytes, size) != Extract(bytes, 1 + bytes.back())) std::abort();

    const int sampleRate = SAMPLE_RATES[size % SAMPLE_RATES.size()];
    const std::vector<float> whole = OpusStreamDecoder(sampleRate).Decode(bytes);
    OpusStreamDecoder decoder(sampleRate);
    std::vector<float> halves = decoder.Decode(bytes.first(size / 2));
    std::ranges::copy(decoder.Decode(bytes.subspan(size / 2)), std::back_inserter(halves));
    if (halves != whole) std::abort();
    return 0;
}
