/*
 * Gathers the timed characters of an utterance and turns each word or punctuation token into a
 * boundary in shared metadata as soon as its last character is there. `_characters` is indexed by
 * the tokens' start and end, so characters have to arrive in text order and without repeats.
 * `_nextToken` remembers where to go on at the next call.
 */
#include "speech/synthesis/ElevenLabsWordBoundaryAnalyzer.h"

#include "platform/ErrorReporting.h"

namespace Velquor {

// `_metadata` reads `_tokenInfo`, so the header has to declare them in this order. The tokens' own
// text is preferred because their indices refer to it.
ElevenLabsWordBoundaryAnalyzer::ElevenLabsWordBoundaryAnalyzer(const SpeechRequest& request, float rate)
    : _tokenInfo(request.textWithTokenInfo),
      _metadata(std::make_shared<SpeechMetadata>(VoiceProvider::ElevenLabs,
                                                 _tokenInfo ? _tokenInfo->Text : request.text, rate)) {}

void ElevenLabsWordBoundaryAnalyzer::AddWordBoundaries(std::span<const TimestampedTranscriptCharacter> characters) {
    if (!_tokenInfo || _tokenInfo->Method == TextTokenizationMethod::LimitedFallback) {
        return Log::Warning(
            "[ElevenLabsWordBoundaryAnalyzer] Cannot determine word boundaries without or with only limited fallback "
            "token info.");
    }
    _characters.insert(_characters.end(), characters.begin(), characters.end());

    for (; _nextToken < _tokenInfo->Tokens.size(); ++_nextToken) {
        const Token& token = _tokenInfo->Tokens[_nextToken];
        if (!token.IsWord() && !token.IsPunct) continue;
        // The end index is exclusive. With 5 characters so far, `Hello` at 0 to 5 is timed, while
        // a comma at 5 to 6 waits for the next call and holds back the tokens after it.
        if (token.EndIndex > std::ssize(_characters)) break;
        AddBoundary(token);
    }
}

void ElevenLabsWordBoundaryAnalyzer::AddBoundary(const Token& token) {
    // The caller has made sure that the end lies within `_characters`, so these two checks keep
    // both lookups below in range. A token that fails is skipped and the loop goes on with the
    // next.
    if (token.StartIndex < 0 || token.StartIndex >= token.EndIndex) {
        const auto message = fmt::format("Could not get timing for token '{}' at index {}", token.Text, _nextToken);
        Log::Warning("[ElevenLabsWordBoundaryAnalyzer] {}", message);
        ErrorReporting::AddBreadcrumb(message, "Audio");
        return;
    }
    using Kind = SpeechMetadata::BoundaryKind;
    // Maps recorded time to heard time: a rate of 1.25 gives 800 ms for each recorded second.
    const float msPerSecond = 1000 / _metadata->VoiceRate;
    const float start = _characters[token.StartIndex].startTime;
    const float end = _characters[token.EndIndex - 1].endTime;
    _metadata->AddWordBoundary({.AudioOffsetMs = SpeechMetadata::WholeMs(msPerSecond * start),
                                .BoundaryType = token.IsPunct ? Kind::Punctuation : Kind::Word,
                                .Text = token.Text,
                                .DurationMs = SpeechMetadata::WholeMs(msPerSecond * (end - start)),
                                .TextOffset = token.StartIndex,
                                .WordLength = token.EndIndex - token.StartIndex});
}

}  // namespace Velquor
