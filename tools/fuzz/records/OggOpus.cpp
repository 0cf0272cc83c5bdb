// No bytes may crash the Ogg reader or the decoder behind it, and where they are cut must not change the packets.

#include <algorithm>
#include <array>
#include <cstdlib>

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
    return std::tuple(packets, extractor.PreSkipSamples(), extractor.EndGranulePosition());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Log::SetPrintThreshold(LogType::Error);
    const std::span bytes(data, size);
    if (Extract(bytes, size) != Extract(bytes, 1 + bytes.back())) std::abort();

    OpusStreamDecoder decoder(SAMPLE_RATES[size % SAMPLE_RATES.size()]);
    decoder.Decode(bytes.first(size / 2));
    decoder.Decode(bytes.subspan(size / 2));
    return 0;
}
