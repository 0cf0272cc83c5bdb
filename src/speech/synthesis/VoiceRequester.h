#pragma once

// Fetches a backend voice's lines, and caches those that turned out to be playable. Main thread. A request runs to
// its end also when its speaker is gone, so a line that was stopped is there for a replay.

#include "backend/SpeechStreamDecoder.h"
#include "speech/synthesis/SpeechRequest.h"

namespace Velquor {

/// A whole reply, decoded.
struct SpokenAudio {
    int sampleRate = 0;
    /// Mono, and never empty.
    std::vector<float> audioSamples;
    std::vector<TimestampedTranscriptCharacter> TimestampedCharacters;
};

namespace VoiceRequester {

bool IsCached(const SpeechRequest& request);
/// The whole line, from the cache if it is there. None, after a logged error, when it cannot be had.
Task<std::optional<SpokenAudio>> RequestSpeech(SpeechRequest request);
/// Ends after the last packet, and tells whether the call succeeded. The callback is used while the listener lasts,
/// and returns whether the packet gave any sound.
Task<bool> RequestSpeechStreamed(SpeechRequest request, Ref<Lifetime> listener,
                                 std::function<bool(const SpeechPacket&)> onPacket);

/// None, after a logged error, for a reply without playable sound. Any thread.
std::optional<SpokenAudio> ProcessResponse(const TextToSpeechResponse& response);
/// The timing that the spoken words follow: the normalised one, unless it has no characters and the plain one has.
const TimestampedTranscript& PreferredTiming(const TimestampedTranscript& normalized,
                                             const TimestampedTranscript& plain);
/// Leaves out what the voice adds to the text: the first and the last character, and " ." wherever it stands.
std::vector<TimestampedTranscriptCharacter> GetTimestampedTranscriptCharacters(const TimestampedTranscript& transcript);

}  // namespace VoiceRequester
}  // namespace Velquor
