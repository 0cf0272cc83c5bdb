/*
 * Joins the packets of a streamed speech reply into one reply. `Merge` decodes each packet's
 * audio, appends the bytes in the order of the packets, and encodes the whole once at the end. The
 * two timings are gathered separately by the overloads of `Append`, so one can be present while
 * the other is absent. Packets must therefore be passed in the order of the stream, as nothing
 * here sorts them.
 */
#include "records/speech/TextToSpeech.h"

#include "engine/core/Base64.h"

namespace VelquorShared {
namespace {

// `whole` and `part` must be different vectors, because `insert` may not take its range from the
// vector that it changes.
template <class T>
void Append(std::vector<T>& whole, const std::vector<T>& part) {
    whole.insert(whole.end(), part.begin(), part.end());
}

/// A timing that no packet carries stays absent, so that the player can fall back on the other one.
void Append(std::optional<TimestampedTranscript>& whole, const std::optional<TimestampedTranscript>& part) {
    if (!part) return;
    // Created by the first packet that has a timing; later ones extend it.
    if (!whole) whole.emplace();
    // The three lists grow together and so stay parallel: 3 entries and then 2 make 5 in each.
    // Times are copied unshifted, because a packet already counts from the start of the whole
    // reply; adding an offset would count it twice.
    Append(whole->characters, part->characters);
    Append(whole->character_start_times_seconds, part->character_start_times_seconds);
    Append(whole->character_end_times_seconds, part->character_end_times_seconds);
}

}  // namespace

std::optional<TextToSpeechResponse> TextToSpeechResponse::Merge(const std::vector<TextToSpeechResponse>& packets) {
    // Also guards the calls of `front()` below, which need at least one packet.
    if (packets.empty()) return std::nullopt;

    std::vector<uint8_t> audio;
    std::optional<TimestampedTranscript> timing;
    std::optional<TimestampedTranscript> normalizedTiming;
    for (const TextToSpeechResponse& packet : packets) {
        // Each packet is Base64 of its own and may end in padding, so the texts cannot just be
        // joined. "AQ==" and "Ag==" decode to the bytes 1 and 2, which together encode as "AQI=".
        const auto bytes = Velquor::Base64::Decode(packet.audio_base64);
        // One bad packet gives up the whole reply, with no partial audio returned.
        if (!bytes) return std::nullopt;
        Append(audio, *bytes);
        Append(timing, packet.alignment);
        Append(normalizedTiming, packet.normalized_alignment);
    }
    // Nothing is converted, so the packets need to share the codec and the sample rate of the
    // first.
    return TextToSpeechResponse{
        .audio_base64 = Velquor::Base64::Encode(audio),
        .codec = packets.front().codec,
        .sample_rate = packets.front().sample_rate,
        .alignment = std::move(timing),
        .normalized_alignment = std::move(normalizedTiming),
    };
}

}  // namespace VelquorShared
