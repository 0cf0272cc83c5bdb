#pragma once

#include "records/wire/Record.h"

namespace VelquorShared {

VQ_ENUM(SpeechToTextType, SpeakInConversation, GetCustomSuggestion);

/// Sent as a form, with the recording as its file.
struct SpeechToTextDto {
    SpeechToTextType Type{};
    std::string ConversationUuid;
    int AudioSampleRate = 0;
    int AudioChannels = 0;
    /// Has the utterance analysed too, to be fetched by its `SpeechTranscriptUuid`.
    bool TriggerAnalysis = false;

    VQ_MEMBERS(Type, ConversationUuid, AudioSampleRate, AudioChannels, TriggerAnalysis);
};

struct SpeechToTextResponseDto {
    VQ_MEMBER_ENUM(ResultQuality, NoResult, LowQuality, MediumQuality, HighQuality);

    struct SpeechSegment {
        std::string Text;
        ResultQuality Quality{};

        VQ_MEMBERS(Text, Quality);
    };

    std::string Text;
    std::vector<SpeechSegment> Segments;
    int DurationMs = 0;
    int InitialSilenceMs = 0;
    std::optional<std::string> SpeechTranscriptUuid;

    float GetDurationSeconds() const { return static_cast<float>(DurationMs) / 1000; }
    float GetInitialSilenceSeconds() const { return static_cast<float>(InitialSilenceMs) / 1000; }

    VQ_MEMBERS(Text, Segments, DurationMs, InitialSilenceMs, SpeechTranscriptUuid);
};

}  // namespace VelquorShared
