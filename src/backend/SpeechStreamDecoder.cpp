/*
 * Turns the bytes of a streamed speech reply into playable packets, however the network has cut
 * them. `Feed` joins the pieces into lines, and `DecodeLine` sorts each into skipped, failed or
 * decoded. The unfinished line and the packet count last between calls, so each new attempt needs
 * a fresh decoder.
 */
#include "backend/SpeechStreamDecoder.h"

#include "engine/core/Base64.h"
#include "engine/core/Pcm.h"
#include "engine/core/Strings.h"
#include "records/wire/Wire.h"

namespace Velquor {
namespace {

/// As valid UTF-8, for the log.
std::string Printable(std::string_view line) {
    return Strings::RepairUtf8(line);
}

SpeechPacket MakePacket(int number, const TextToSpeechResponse& record, std::vector<uint8_t> audio) {
    auto samples = record.codec == AudioCodec::Pcm ? Pcm::ToSamples(audio) : std::vector<float>();
    return {.IsFirst = number == 0,
            .PacketNumber = number,
            .AudioBytes = std::move(audio),
            .Codec = record.codec,
            .SampleRate = record.sample_rate,
            .DecodedSamples = std::move(samples),
            .Transcript = record.alignment.value_or(TimestampedTranscript()),
            .NormalizedTranscript = record.normalized_alignment.value_or(TimestampedTranscript())};
}

}  // namespace

SpeechStreamDecoder::Output SpeechStreamDecoder::Feed(std::string_view bytes) {
    Output output;
    for (size_t end = bytes.find('\n'); end != bytes.npos; end = bytes.find('\n')) {
        // Fed `{"a"` and then `:1}` with a line feed, the first call only stores its bytes and the
        // second completes the line.
        _unfinishedLine += bytes.substr(0, end);
        DecodeLine(Strings::Trim(_unfinishedLine), output);
        // Cleared only after decoding, since the trimmed line may be a view into it.
        _unfinishedLine.clear();
        bytes.remove_prefix(end + 1);
    }
    _unfinishedLine += bytes;
    return output;
}

void SpeechStreamDecoder::DecodeLine(std::string_view line, Output& output) {
    if (line.empty()) return;
    if (!line.starts_with('{') || !line.ends_with('}')) return output.skipped.push_back(Printable(line));

    std::string error;
    auto record = FromJson<TextToSpeechResponse>(line, &error);
    if (!record) return output.failed.push_back({Printable(line), error});
    // The record counts among the reply's records even when its audio makes no packet.
    auto audio = Base64::Decode(record->audio_base64);
    if (!audio) {
        output.failed.push_back({Printable(line), "The audio is not valid Base64"});
    } else if (record->audio_base64.empty()) {
        output.failed.push_back({Printable(line), "The record has no audio"});
    } else {
        // The count rises only for packets, so a good, a bad and a good record give packets 0 and
        // 1, without a gap.
        output.packets.push_back(MakePacket(_packetCount++, *record, std::move(*audio)));
    }
    output.records.push_back(std::move(*record));
}

}  // namespace Velquor
