/*
 * Follows the playback position through an utterance's word boundaries and raises events for
 * spoken words and for the start and pause of talking. `DoAnalysisForPlaybackTime` drives it: when
 * boundaries have been added, `AnalyzeText` rebuilds the sentences with their types, durations and
 * gesture cues, and then `Reach` handles each newly passed boundary. `_lastReachedMs`,
 * `_textCursor` and `_startedTalking` carry the progress between calls, so positions are expected
 * to move forward.
 */
#include "speech/synthesis/SpeechPlaybackAnalyzer.h"

#include "engine/core/Pattern.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf16.h"
#include "records/language/LanguageHelper.h"
#include "records/language/SentenceDelimitersHelper.h"
#include "ui/common/util/TextUtils.h"

namespace Velquor {
namespace {

using namespace SentenceDelimitersHelper;

// Marks such as `.` and `?` have a meaning of their own in a pattern, so each is escaped before
// they are joined as alternatives.
std::string AnyOf(Delimiters marks) {
    for (std::string& mark : marks) mark = Pattern::Escape(mark);
    return Strings::Join(marks, "|");
}

float SecondsBetween(int fromMs, int toMs) {
    return static_cast<float>(toMs - fromMs) / 1000;
}

}  // namespace

SpeechPlaybackAnalyzer::SpeechPlaybackAnalyzer(std::string languageCode, std::shared_ptr<const SpeechMetadata> metadata,
                                               std::vector<SpeechTagPhrases> phraseTags)
    : _languageCode(std::move(languageCode)),
      _speechMetadata(std::move(metadata)),
      _phraseTags(std::move(phraseTags)) {}

// The look-behind leaves the mark with its sentence. Where words are separated by spaces, a space
// or quotation mark has to follow and is dropped: `Hi. Go!` gives `Hi.` and `Go!`, while `3.5`
// stays whole. In other languages the text is cut right after the mark.
std::vector<std::string> SpeechPlaybackAnalyzer::SplitSentences(std::string_view text, std::string_view languageCode) {
    std::string gap = fmt::format("(?<={})", AnyOf(GetLocalizedSentenceDelimiters(languageCode)));
    if (LanguageHelper::IsLanguageUsingWhiteSpaceBetweenWords(languageCode)) {
        gap +=
            fmt::format(R"([\s{}])", Pattern::Escape(Strings::Join(GetLocalizedQuotationDelimiters(languageCode), "")));
    }
    return Pattern(gap).Split(text);
}

void SpeechPlaybackAnalyzer::DoAnalysisForPlaybackTime(int positionMs) {
    const auto current = _speechMetadata->GetWordBoundaryAtPlaybackTimeMs(positionMs);
    if (!current || current->AudioOffsetMs <= _lastReachedMs) return;

    const auto boundaries = _speechMetadata->GetWordBoundaries();
    // A stream adds boundaries while it plays, so the sentences are worked out again whenever the
    // count has changed.
    if (std::exchange(_analyzedBoundaries, boundaries.size()) != boundaries.size()) AnalyzeText();
    // One frame may pass several boundaries. With 400 reached last and a position of 1000, those
    // at 700 and 950 are both handled, in that order.
    for (const Boundary& boundary : boundaries) {
        if (boundary.AudioOffsetMs > _lastReachedMs && boundary.AudioOffsetMs <= positionMs) Reach(boundary);
    }
}

void SpeechPlaybackAnalyzer::AnalyzeText() {
    const std::string& text = _speechMetadata->Text;
    _sentenceInfos.clear();
    int consumed = 0;
    size_t cursor = 0;
    for (const std::string& piece : SplitSentences(text, _languageCode)) {
        if (piece.empty()) continue;
        // Splitting drops the characters between sentences, so each piece is looked up again, from
        // the end of the one before. In `No. No.` the second is thus found at 4 and not at 0.
        // Indices are in UTF-16 units and the end is exclusive.
        const int start = Utf16::IndexOf(text, piece, consumed);
        consumed = start + Utf16::Length(piece);
        SentenceInfo sentence{
            start, consumed, {.Type = TypeOfSentence(piece), .VoiceRate = _speechMetadata->VoiceRate}};
        // The cursor is passed on from sentence to sentence, so each starts at the boundaries that
        // the earlier ones have not used up.
        TimeSentence(sentence, cursor);
        _sentenceInfos.push_back(std::move(sentence));
    }
    if (!_sentenceInfos.empty()) _sentenceInfos.back().Talking.IsLastSentence = true;
}

// Exclamation is tested first, so a sentence with both kinds of mark counts as an exclamation.
SentenceType SpeechPlaybackAnalyzer::TypeOfSentence(std::string_view sentence) const {
    if (ContainsDelimiter(sentence, GetLocalizedExclamatoryDelimiters(_languageCode))) return SentenceType::EXCLAMATION;
    if (ContainsDelimiter(sentence, GetLocalizedInterrogativeDelimiters(_languageCode))) return SentenceType::QUESTION;
    return SentenceType::DEFAULT;
}

void SpeechPlaybackAnalyzer::TimeSentence(SentenceInfo& sentence, size_t& cursor) const {
    const auto boundaries = _speechMetadata->GetWordBoundaries();
    TalkingInfo& talking = sentence.Talking;
    // Creates an empty list, which sets a known sentence without cues apart from an unknown one,
    // whose timings are missing.
    TagTimes& tagTimings = talking.TagTimings.emplace();
    // When the boundaries are used up, this is the last one's time, the loop does not run and the
    // duration is 0.
    const int startMs = _speechMetadata->GetWordStartTime(cursor);
    int endMs = startMs;
    bool wasTagged = false;

    for (size_t index = cursor; index < boundaries.size(); ++index) {
        const Boundary& word = boundaries[index];
        if (!word.IsWord()) {
            ++cursor;
            continue;
        }
        // A service may count its offsets from the start of a larger document.
        const int64_t offset = int64_t{word.TextOffset} - boundaries.front().TextOffset;
        if (offset < sentence.StartIndex) continue;

        const float time = SecondsBetween(startMs, word.AudioOffsetMs);
        // True for the second to last boundary of the utterance: in `Are you ok?`, with four
        // boundaries, that is `ok` at index 2. It gets the question cue unless the word before it
        // was tagged, so that two cues do not follow each other directly.
        const bool precedesLastMark = index + 2 == boundaries.size();
        if (talking.Type == SentenceType::QUESTION && precedesLastMark && !wasTagged) {
            tagTimings.emplace_back(SpeechTag::Question, time);
        }
        endMs = word.AudioOffsetMs + word.DurationMs;
        if (offset > sentence.EndIndex) break;

        ++cursor;
        const auto tag = TagOf(word.Text);
        if (tag) tagTimings.emplace_back(*tag, time);
        wasTagged = tag.has_value();
    }
    talking.Duration = SecondsBetween(startMs, endMs);
}

// A phrase has to equal the whole word, apart from case. If several entries hold it, the first
// one's tag is used.
std::optional<SpeechTag> SpeechPlaybackAnalyzer::TagOf(std::string_view word) const {
    const auto isWord = [word](const std::string& phrase) { return Strings::EqualsIgnoreCase(phrase, word); };
    for (const SpeechTagPhrases& entry : _phraseTags) {
        if (std::ranges::any_of(entry.phrases, isWord)) return entry.tag;
    }
    return std::nullopt;
}

void SpeechPlaybackAnalyzer::Reach(const Boundary& boundary) {
    _lastReachedMs = boundary.AudioOffsetMs;
    // The cloud voice's offsets count what it spoke, which leaves out asides, so the text is searched instead.
    const int found = Utf16::IndexOf(_speechMetadata->Text, boundary.Text, _textCursor);
    // A text that is not found gets the cursor's place and leaves the cursor where it is, so the
    // following words can still be found. In `no, no` the search goes on behind the first word, so
    // the second is found at 4.
    const int startIndex = found < 0 ? _textCursor : found;
    if (found >= 0) _textCursor = found + Utf16::Length(boundary.Text);

    const TalkingInfo unknownSentence{.VoiceRate = _speechMetadata->VoiceRate};
    if (boundary.IsWord()) {
        OnSpeakWord.Raise({boundary.Text, startIndex, boundary.DurationMs});
        // Just the first word after a pause goes on to announce the start of talking, and its word
        // event comes before that.
        if (std::exchange(_startedTalking, true)) return;
        const auto sentence = SentenceAt(startIndex);
        if (!sentence) Log::Warning("SentenceInfoForIndex is null");
        OnTalkingStarted.Raise(sentence.value_or(unknownSentence));
    } else if (_startedTalking && EndsSentence(boundary)) {
        _startedTalking = false;
        OnTalkingPaused.Raise(SentenceAt(startIndex).value_or(unknownSentence));
    }
}

bool SpeechPlaybackAnalyzer::EndsSentence(const Boundary& boundary) const {
    return boundary.BoundaryType == SpeechMetadata::BoundaryKind::Punctuation &&
           TextUtils::IsSentenceDelimiterIgnoreQuotesAndSpaces(_languageCode, boundary.Text);
}

// The end is exclusive. In `Hi. Go!` the sentences cover 0 to 3 and 4 to 7, so the full stop at 2
// belongs to the first, and the dropped space at 3 to neither.
std::optional<TalkingInfo> SpeechPlaybackAnalyzer::SentenceAt(int index) const {
    for (const SentenceInfo& sentence : _sentenceInfos) {
        if (sentence.StartIndex <= index && index < sentence.EndIndex) return sentence.Talking;
    }
    return std::nullopt;
}

}  // namespace Velquor
