// A streamed speech reply decodes alike however it is cut into chunks, and the records that it leaves can be merged
// exactly when all their audio is Base64.

#include "backend/SpeechStreamDecoder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Base64.h"

namespace Velquor {
namespace {

constexpr size_t LONGEST_CHUNK = 13;

void Check(bool holds) {
    if (!holds) std::abort();
}

bool AreAlike(const SpeechPacket& a, const SpeechPacket& b) {
    return a.PacketNumber == b.PacketNumber && a.AudioBytes == b.AudioBytes && a.DecodedSamples == b.DecodedSamples &&
           a.Transcript.characters == b.Transcript.characters;
}

bool HasBase64Audio(const TextToSpeechResponse& record) {
    return Base64::Decode(record.audio_base64).has_value();
}

void Exercise(std::string_view stream) {
    const auto whole = SpeechStreamDecoder().Feed(stream);
    Check(whole.records.empty() ||
          TextToSpeechResponse::Merge(whole.records).has_value() == std::ranges::all_of(whole.records, HasBase64Audio));

    SpeechStreamDecoder decoder;
    std::vector<SpeechPacket> packets;
    const size_t chunkSize = stream.size() % LONGEST_CHUNK + 1;
    for (size_t start = 0; start < stream.size(); start += chunkSize) {
        std::ranges::move(decoder.Feed(stream.substr(start, chunkSize)).packets, std::back_inserter(packets));
    }
    Check(std::ranges::equal(packets, whole.packets, AreAlike));
}

}  // namespace
}  // namespace Velquor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velquor::Exercise({reinterpret_cast<const char*>(data), size});
    return 0;
}
