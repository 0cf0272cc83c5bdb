// No bytes may crash the Ogg reader or the decoder behind it, nor make a sample beyond full scale, and where they are
// cut must change neither the packets nor the samples.

#include <ogg/ogg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <string_view>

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

/// The same bytes with every whole page in them given its right checksum, so that what the fuzzer changes inside a
/// page reaches the packets and the decoder rather than only ever being dropped.
std::vector<uint8_t> Sealed(std::span<const uint8_t> bytes) {
    constexpr size_t HEADER_SIZE = 27;
    std::vector<uint8_t> sealed(bytes.begin(), bytes.end());
    for (size_t start = 0; start + HEADER_SIZE <= sealed.size();) {
        const std::span header = std::span(sealed).subspan(start);
        if (!std::ranges::equal(header.first(4), std::string_view("OggS"))) {
            ++start;
            continue;
        }
        const size_t headerSize = HEADER_SIZE + header[HEADER_SIZE - 1];
        if (headerSize > header.size()) break;
        const auto lengths = header.subspan(HEADER_SIZE, headerSize - HEADER_SIZE);
        const size_t bodySize = std::accumulate(lengths.begin(), lengths.end(), size_t{0});
        if (headerSize + bodySize > header.size()) break;
        ogg_page page{header.data(), static_cast<long>(headerSize), header.data() + headerSize,
                      static_cast<long>(bodySize)};
        ogg_page_checksum_set(&page);
        start += headerSize + bodySize;
    }
    return sealed;
}

void Check(std::span<const uint8_t> bytes) {
    if (Extract(bytes, bytes.size()) != Extract(bytes, 1 + bytes.back())) std::abort();

    const int sampleRate = SAMPLE_RATES[bytes.size() % SAMPLE_RATES.size()];
    const std::vector<float> whole = OpusStreamDecoder(sampleRate).Decode(bytes);
    if (!std::ranges::all_of(whole, [](float sample) { return std::abs(sample) <= 1; })) std::abort();
    OpusStreamDecoder decoder(sampleRate);
    std::vector<float> halves = decoder.Decode(bytes.first(bytes.size() / 2));
    const std::vector<float> rest = decoder.Decode(bytes.subspan(bytes.size() / 2));
    halves.insert(halves.end(), rest.begin(), rest.end());
    if (halves != whole) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Log::SetPrintThreshold(LogType::Error);
    const std::span bytes(data, size);
    Check(bytes);
    Check(Sealed(bytes));
    return 0;
}
