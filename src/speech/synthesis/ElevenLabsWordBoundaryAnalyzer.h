#pragma once

#include "records/speech/TextToSpeech.h"
#include "speech/synthesis/SpeechMetadata.h"
#include "speech/synthesis/SpeechRequest.h"

namespace Velquor {

/// Times the tokens of one backend utterance by the times of its characters, which may arrive bit by bit.
class ElevenLabsWordBoundaryAnalyzer {
public:
    /// The rate is the speed at which the sound is played.
    ElevenLabsWordBoundaryAnalyzer(const SpeechRequest& request, float rate);

    /// Takes the next characters of the text, and times every token that is complete now.
    void AddWordBoundaries(std::span<const TimestampedTranscriptCharacter> characters);
    std::shared_ptr<const SpeechMetadata> CurrentMetadata() const { return _metadata; }

private:
    using Token = TextWithTokenInfoGameDto::TextTokenGameDto;

    void AddBoundary(const Token& token);

    std::optional<TextWithTokenInfoGameDto> _tokenInfo;
    std::shared_ptr<SpeechMetadata> _metadata;
    std::vector<TimestampedTranscriptCharacter> _characters;
    size_t _nextToken = 0;
};

}  // namespace Velquor
