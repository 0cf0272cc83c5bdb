/*
 * Feeds hand-made timings to the speech timing classes and compares what comes out, without
 * playing a sound. One group of checks steps a playback analyzer through word boundaries and
 * records its word, sentence and pause events as strings, in the order raised. The others call
 * sentence splitting, boundary lookup, transcript filtering and token timing directly. Times go in
 * as milliseconds for boundaries and as seconds for transcript characters, and text positions
 * count UTF-16 units.
 */
#include "engine/core/Pattern.h"
#include "speech/synthesis/ElevenLabsWordBoundaryAnalyzer.h"
#include "speech/synthesis/SpeechPlaybackAnalyzer.h"
#include "speech/synthesis/VoiceRequester.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

using testing::ElementsAre;
using Kind = SpeechMetadata::BoundaryKind;

class SpeechTimingTest : public EngineTest {
protected:
    /// The events of a text whose words and marks take 100 ms each, when playback is looked at only so often.
    std::vector<std::string> EventsOf(const std::string& text, const std::string& language, int stepMs) {
        // The metadata must be filled before the analyzer gets it, because the playback loop below
        // adds no more boundaries.
        const auto metadata = std::make_shared<SpeechMetadata>(VoiceProvider::Azure, text, 0);
        int timeMs = 0;
        for (const Pattern::Match& match : Pattern(R"((\w+)|\p{P})").FindAll(text)) {
            // Group 1 is the word alternative of the pattern, so an empty group means that a
            // punctuation mark matched. An emoji matches neither alternative and takes up no time.
            const Kind kind = match.Groups[1].empty() ? Kind::Punctuation : Kind::Word;
            // Offsets start at 200 instead of 0, yet the tests expect `Yes@0`: word events must
            // report positions in the text itself, not the raw offsets stored here.
            metadata->AddWordBoundary({timeMs, kind, match.Value, 100, 200 + match.Index, match.Length});
            timeMs += 100;
        }
        // A language without an entry in the settings leaves the tags empty.
        std::vector<SpeechTagPhrases> tags;
        for (const auto& entry : DataAsset::Load<SpeechTagSettings>()->languageSpeechTagPhrases) {
            if (entry.language == language) tags = entry.phraseTags;
        }

        std::vector<std::string> events;
        SpeechPlaybackAnalyzer analyzer(language, metadata, tags);
        Listen(analyzer.OnSpeakWord,
               [&](const WordSpeakInfo& word) { events.push_back(fmt::format("{}@{}", word.Text, word.StartIndex)); });
        Listen(analyzer.OnTalkingStarted, [&](const TalkingInfo& info) {
            events.push_back(fmt::format("{} {:.1f}{}", info.Type, info.Duration, info.IsLastSentence ? " last" : ""));
            // The tags are appended to the sentence entry pushed just above, so one string holds
            // the whole event.
            for (const auto& [tag, time] : info.TagTimings.value())
                events.back() += fmt::format(" {}:{:.1f}", tag, time);
        });
        Listen(analyzer.OnTalkingPaused, [&] { events.emplace_back("pause"); });
        // The bound lets the last look fall at or past the end of the text. With 800 ms of text
        // and steps of 350, the positions are 0, 350, 700 and 1050.
        for (int position = 0; position < timeMs + stepMs; position += stepMs) {
            analyzer.DoAnalysisForPlaybackTime(position);
        }
        return events;
    }
};

TEST_F(SpeechTimingTest, RaisesEveryWordAndSentenceAtAnyFrameRate) {
    // At 350 ms one step passes several words: How (400), are (500) and you (600) all begin
    // between the looks at 350 and 700. They must still come one by one and in order, just as with
    // steps of 16 ms.
    for (const int stepMs : {16, 350}) {
        EXPECT_THAT(EventsOf("Yes, yes! 😀 How are you?", "en", stepMs),
                    ElementsAre("Yes@0", "EXCLAMATION 0.5 Yes:0.0 Yes:0.2", "yes@5", "pause", "How@13",
                                "QUESTION 0.3 last Question:0.2 You:0.2", "are@17", "you@21", "pause"));
    }
    // The Arabic question mark has to end a sentence and make it a QUESTION, as the Latin one
    // does.
    EXPECT_THAT(EventsOf("نعم. كيف حالك؟", "ar", 16), ElementsAre("نعم@0", "DEFAULT 0.3 Yes:0.0", "pause", "كيف@5",
                                                                  "QUESTION 0.2 last Question:0.1", "حالك@9", "pause"));
}

TEST_F(SpeechTimingTest, SplitsSentencesByTheRulesOfTheLanguage) {
    const auto split = SpeechPlaybackAnalyzer::SplitSentences;
    // The point inside 3.50 does not split and the three dots stay together. The pieces need not
    // add up to the text: the quote after `Go!` is in neither neighbour.
    EXPECT_THAT(split("It is 3.50. Well... \"Go!\" ok", "en"), ElementsAre("It is 3.50.", "Well...", "\"Go!", " ok"));
    // No space is needed after a Japanese mark, and a mark at the very end leaves an empty last
    // piece.
    EXPECT_THAT(split("はい。元気？", "ja"), ElementsAre("はい。", "元気？", ""));
}

TEST_F(SpeechTimingTest, FindsTheBoundaryThatBeganWithinTheLastSecond) {
    SpeechMetadata metadata(VoiceProvider::Azure, "", 0);
    // Added out of order and with 400 twice, so the lookup cannot rely on the order of insertion.
    // At 500 the first entry added for 400 wins, not `late`.
    for (const auto& [offset, text] : {std::pair(900, "c"), {0, "a"}, {400, "b"}, {400, "late"}}) {
        metadata.AddWordBoundary({.AudioOffsetMs = offset, .Text = text});
    }
    // The second is inclusive: `c` began at 900 and is still found at 1900, while 1901 lies just
    // beyond.
    for (const auto& [time, text] : {std::pair(-10, ""), {0, "a"}, {500, "b"}, {1900, "c"}, {1901, ""}}) {
        EXPECT_EQ(metadata.GetWordBoundaryAtPlaybackTimeMs(time).value_or(SpeechMetadata::WordBoundaryInfo()).Text,
                  text);
    }
}

TEST_F(SpeechTimingTest, DropsPaddingAndCharactersWithoutTimes) {
    const auto kept = [](const TimestampedTranscript& transcript) {
        std::string text;
        for (const auto& entry : VoiceRequester::GetTimestampedTranscriptCharacters(transcript))
            text += entry.character;
        return text;
    };
    const std::vector<float> times{0, 1, 2, 3, 4};
    // Neither the outer `x` and `y` nor the space and point before `y` are kept, although all of
    // them have times.
    EXPECT_EQ(kept({{"x", "a", " ", ".", "y"}, times, times}), "a");
    EXPECT_EQ(kept({{"x"}, times, times}), "");
    // The last list covers just the first two characters, so `b` and `c` drop out for want of a
    // time.
    EXPECT_EQ(kept({{"x", "a", "b", "c", "y"}, times, {0, 1}}), "a");
}

TEST_F(SpeechTimingTest, TimesTokensAsTheirCharactersArriveAndLeavesOutBadOnes) {
    // The text has five characters. `bad` starts before it and `far` ends after it, so neither may
    // yield a boundary or disturb the tokens around it.
    SpeechRequest request{
        .textWithTokenInfo = TextWithTokenInfoGameDto{
            .Text = "a bc!", .Tokens = {{"a", 0, 1}, {"bad", -3, 1}, {"bc", 2, 4}, {"!", 4, 5, true}, {"far", 7, 9}}}};
    ElevenLabsWordBoundaryAnalyzer analyzer(request, 0.5f);
    const auto boundaries = [&] {
        std::vector<std::string> found;
        // Metadata is fetched anew through the captured reference, so this also works after
        // `analyzer` is assigned again below.
        for (const auto& entry : analyzer.CurrentMetadata()->GetWordBoundaries()) {
            found.push_back(fmt::format("{} {}+{}", entry.BoundaryType, entry.AudioOffsetMs, entry.DurationMs));
        }
        return found;
    };
    using Characters = std::vector<TimestampedTranscriptCharacter>;
    analyzer.AddWordBoundaries(Characters{{"a", 0, 0.5f}, {" ", 0.5f, 1}, {"b", 1, 1.25f}});
    // `b` has arrived but `c` has not, so `bc` must wait. The times are divided by 0.5: `a` lasts
    // 0.5 s in the transcript and 1000 ms here.
    EXPECT_THAT(boundaries(), ElementsAre("Word 0+1000"));
    analyzer.AddWordBoundaries(Characters{{"c", 1.25f, 1.5f}, {"!", 1.5f, 2}});
    // `bc` runs from the start of `b` to the end of `c`, 1 to 1.5 s, which gives 2000+1000 even
    // though its characters came in two batches.
    EXPECT_THAT(boundaries(), ElementsAre("Word 0+1000", "Word 2000+1000", "Punctuation 3000+1000"));

    // With this method the tokens are not timed at all, even those with valid positions.
    request.textWithTokenInfo->Method = TextTokenizationMethod::LimitedFallback;
    analyzer = ElevenLabsWordBoundaryAnalyzer(request, 1);
    analyzer.AddWordBoundaries(Characters{{"a", 0, 0.5f}});
    EXPECT_TRUE(boundaries().empty());
}

}  // namespace
}  // namespace Velquor
