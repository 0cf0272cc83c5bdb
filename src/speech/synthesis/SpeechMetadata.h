#pragma once

#include <span>

#include "engine/Engine.h"
#include "records/speech/CloudSpeech.h"
#include "records/speech/Voices.h"

namespace Velquor {

/// When each word and each mark of one utterance is heard.
class SpeechMetadata {
public:
    using BoundaryKind = SpeechBoundaryDto::Kind;

    struct WordBoundaryInfo {
        int AudioOffsetMs = 0;
        BoundaryKind BoundaryType{};
        std::string Text;
        int DurationMs = 0;
        /// Both in UTF-16 code units.
        int TextOffset = 0;
        int WordLength = 0;

        bool IsWord() const { return BoundaryType == BoundaryKind::Word; }
        std::string ToString() const;
    };

    VelquorShared::VoiceProvider VoiceProvider;
    std::string Text;
    float VoiceRate;

    SpeechMetadata(VelquorShared::VoiceProvider provider, std::string text, float voiceRate);

    /// Cuts a time from outside to whole milliseconds, in a range in which sums cannot overflow.
    static int WholeMs(double milliseconds);

    /// Of two boundaries in the same millisecond, the first is kept.
    void AddWordBoundary(WordBoundaryInfo boundary);
    /// In the order in which they are heard.
    std::span<const WordBoundaryInfo> GetWordBoundaries() const { return _boundaries; }
    /// An index past the end gives the last boundary's time, and no boundaries give 0.
    int GetWordStartTime(size_t index) const;
    /// The boundary that began last, unless that was more than a second ago.
    std::optional<WordBoundaryInfo> GetWordBoundaryAtPlaybackTimeMs(int timeMs) const;
    std::string ToString() const;

private:
    std::vector<WordBoundaryInfo> _boundaries;
};

}  // namespace Velquor
