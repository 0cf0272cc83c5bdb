#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

/// 16-bit little-endian samples, or Opus packets in Ogg pages.
VQ_ENUM(AudioCodec, Pcm, Opus);

struct TextToSpeechDto {
    std::string Text;
    std::string LanguageCode;
    std::string VoiceId;
    AudioCodec Codec{};
    float VoiceRate = 0;
    int ExtraPausesMs = 0;

    VQ_MEMBERS(Text, LanguageCode, VoiceId, Codec, VoiceRate, ExtraPausesMs);
};

/// Three parallel lists, with one entry for each UTF-16 code unit of the text.
struct TimestampedTranscript {
    std::vector<std::string> characters;
    std::vector<float> character_start_times_seconds;
    std::vector<float> character_end_times_seconds;

    VQ_MEMBERS(characters, character_start_times_seconds, character_end_times_seconds);
};

/// One entry of a `TimestampedTranscript`. It is never sent.
struct TimestampedTranscriptCharacter {
    std::string character;
    float startTime = 0;
    float endTime = 0;

    const std::string& ToString() const { return character; }
};

/// A whole reply, or one packet of a streamed one. A packet's times count from the start of the whole reply.
struct TextToSpeechResponse {
    std::string audio_base64;
    AudioCodec codec{};
    int sample_rate = 0;
    std::optional<TimestampedTranscript> alignment;
    /// The timing of the text as it was really spoken; preferred to `alignment`.
    std::optional<TimestampedTranscript> normalized_alignment;

    /// Joins the audio and the timings of a stream's packets; codec and rate are the first packet's, and a timing that
    /// no packet carries stays none. None when there is no packet or some audio is not Base64.
    static std::optional<TextToSpeechResponse> Merge(const std::vector<TextToSpeechResponse>& packets);

    VQ_MEMBERS(audio_base64, codec, sample_rate, alignment, normalized_alignment);
};

}  // namespace VelquorShared
