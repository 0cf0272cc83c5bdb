#pragma once

#include "speech/synthesis/SpeechMetadata.h"
#include "speech/synthesis/SpeechTagSettings.h"

namespace Velquor {

/// Turns the playback position of one utterance into word and sentence events. No boundary is missed, however long a
/// frame takes, and timing that a stream adds later is picked up.
class SpeechPlaybackAnalyzer {
public:
    Event<WordSpeakInfo> OnSpeakWord;
    /// At a sentence's first word, and at the mark that ends it.
    Event<TalkingInfo> OnTalkingStarted;
    Event<TalkingInfo> OnTalkingPaused;

    SpeechPlaybackAnalyzer(std::string languageCode, std::shared_ptr<const SpeechMetadata> metadata,
                           std::vector<SpeechTagPhrases> phraseTags);

    /// Empty pieces are kept.
    static std::vector<std::string> SplitSentences(std::string_view text, std::string_view languageCode);

    void DoAnalysisForPlaybackTime(int positionMs);

private:
    using Boundary = SpeechMetadata::WordBoundaryInfo;

    struct SentenceInfo {
        int StartIndex = 0;
        int EndIndex = 0;
        TalkingInfo Talking;
    };

    void AnalyzeText();
    SentenceType TypeOfSentence(std::string_view sentence) const;
    /// Moves the cursor past the sentence's boundaries.
    void TimeSentence(SentenceInfo& sentence, size_t& cursor) const;
    std::optional<SpeechTag> TagOf(std::string_view word) const;
    void Reach(const Boundary& boundary);
    bool EndsSentence(const Boundary& boundary) const;
    std::optional<TalkingInfo> SentenceAt(int index) const;

    std::string _languageCode;
    std::shared_ptr<const SpeechMetadata> _speechMetadata;
    std::vector<SpeechTagPhrases> _phraseTags;
    std::vector<SentenceInfo> _sentenceInfos;
    size_t _analyzedBoundaries = 0;

    std::optional<int> _lastReachedMs;
    /// Where the text after the last boundary reached begins.
    int _textCursor = 0;
    bool _startedTalking = false;
};

}  // namespace Velquor
