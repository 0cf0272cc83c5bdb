#pragma once

// The cloud speech service, as the local server offers it. docs/server.md describes the calls.

#include "records/wire/Record.h"

namespace VelquorShared {

namespace CloudSpeech {

constexpr const char* CONNECT_PATH = "/speech/connect";
constexpr const char* SYNTHESIS_PATH = "/speech/synthesis";
constexpr const char* RECOGNITION_PATH = "/speech/recognition";
constexpr const char* KEY_HEADER = "X-Speech-Key";
/// The content type of a synthesis's body, which is SSML.
constexpr const char* SYNTHESIS_TYPE = "application/ssml+xml";
/// Sound is mono, in 16-bit little-endian samples.
constexpr int SYNTHESIS_SAMPLE_RATE = 44100;
constexpr int RECOGNITION_SAMPLE_RATE = 16000;
constexpr int LONGEST_RECORDING_SECONDS = 60;

}  // namespace CloudSpeech

struct SpeechBoundaryDto {
    VQ_MEMBER_ENUM(Kind, Word, Punctuation, Sentence);

    /// Both in ticks of 100 ns.
    int64_t AudioOffset = 0;
    int64_t Duration = 0;
    Kind BoundaryType{};
    std::string Text;
    /// In UTF-16 code units of the spoken text, in which a break counts as one space.
    int TextOffset = 0;
    int WordLength = 0;

    VQ_MEMBERS(AudioOffset, Duration, BoundaryType, Text, TextOffset, WordLength);
};

/// The reply to an SSML document.
struct CloudSynthesisResponseDto {
    std::string AudioBase64;
    /// In order, no two in the same millisecond.
    std::vector<SpeechBoundaryDto> Boundaries;

    VQ_MEMBERS(AudioBase64, Boundaries);
};

struct CloudRecognitionDto {
    /// A locale, such as "en-US".
    std::string Language;
    std::vector<std::string> Phrases;
    std::string AudioBase64;

    VQ_MEMBERS(Language, Phrases, AudioBase64);
};

struct CloudRecognitionResponseDto {
    static constexpr const char* STATUS_SUCCESS = "Success";
    static constexpr const char* STATUS_SILENCE = "InitialSilenceTimeout";

    struct Candidate {
        float Confidence = 0;
        std::string Lexical;
        std::string ITN;
        std::string MaskedITN;
        std::string Display;

        VQ_MEMBERS(Confidence, Lexical, ITN, MaskedITN, Display);
    };

    std::string RecognitionStatus;
    /// Empty, with a confidence of at most 0.6, for speech that was heard but not understood.
    std::string DisplayText;
    /// Both in ticks of 100 ns, from the start of the sound that was sent.
    int64_t Offset = 0;
    int64_t Duration = 0;
    std::vector<Candidate> NBest;

    VQ_MEMBERS(RecognitionStatus, DisplayText, Offset, Duration, NBest);
};

}  // namespace VelquorShared
