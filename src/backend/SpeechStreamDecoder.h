#pragma once

#include "records/speech/TextToSpeech.h"

namespace Velquor {

/// One record of a streamed speech reply, ready to be played.
struct SpeechPacket {
    bool IsFirst = false;
    /// Counts from 0 in every attempt.
    int PacketNumber = 0;
    std::vector<uint8_t> AudioBytes;
    AudioCodec Codec{};
    int SampleRate = 0;
    /// Only for `Pcm`.
    std::vector<float> DecodedSamples;
    TimestampedTranscript Transcript;
    TimestampedTranscript NormalizedTranscript;
};

/// Cuts a streamed speech reply into its lines, one JSON record each, and decodes them. It needs no engine, and may be
/// used from any thread, one at a time.
class SpeechStreamDecoder {
public:
    struct BadLine {
        /// The whole line, as valid UTF-8.
        std::string line;
        std::string reason;
    };

    struct Output {
        /// A record whose audio is missing or not Base64 is here too, but makes no packet.
        std::vector<TextToSpeechResponse> records;
        std::vector<SpeechPacket> packets;
        /// The lines that are no JSON objects.
        std::vector<std::string> skipped;
        std::vector<BadLine> failed;
    };

    /// Decodes the lines that these bytes complete. A line counts only once its line feed has come.
    Output Feed(std::string_view bytes);

private:
    void DecodeLine(std::string_view line, Output& output);

    std::string _unfinishedLine;
    int _packetCount = 0;
};

}  // namespace Velquor
