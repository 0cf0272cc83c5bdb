#pragma once

// Finds out which of some lines a recording holds, if any. Safe on any thread; recordings take turns. The models load
// when they are first needed.

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/speech/Decoder.h"
#include "server/speech/Synthesizer.h"
#include "server/text/WordContrasts.h"

namespace Velquor::Server {

struct ExpectedLine {
    std::string text;
    std::string language;
    /// The text given when it is heard, when that is another, such as the line that a shorter way says.
    std::string shownAs;
};

struct Recognition {
    enum class Outcome { NothingHeard, NotRecognized, Recognized };

    Outcome outcome = Outcome::NothingHeard;
    std::string text;
    /// Above 0.6 and at most 1 for what is recognised.
    float confidence = 0;
    int startMs = 0;
    int durationMs = 0;
    /// How the line that fitted best stood against the other ways, and that line, when one fitted: for measuring.
    std::optional<Decoder::Choice> choice;
    std::string chosen;
};

class Recognizer {
public:
    static constexpr int SAMPLE_RATE = Decoder::SAMPLE_RATE;

    /// The synthesizer tells how words are read, and must outlive the recogniser. `known` are texts by language that
    /// a learner may say instead of the lines, such as the answers to other turns: a line that one of them, or one of
    /// their sentences, explains clearly better is rated low.
    /// `contrasts` are words by language by which a learner may turn what a line says, as "bread" for "fruit" or a
    /// "no" put in: a line that explains the sound clearly worse than itself so turned is rated low.
    explicit Recognizer(const Synthesizer& synthesizer, std::map<std::string, std::vector<std::string>> known = {},
                        std::map<std::string, WordContrasts> contrasts = {})
        : _synthesizer(synthesizer), _knownTexts(std::move(known)), _contrastTexts(std::move(contrasts)) {}

    /// Loads the models for choosing a line and pronounces every known sentence and contrast, which the first
    /// recording would wait for otherwise. Throws when the models cannot be loaded; a recording tries them again.
    void Prepare();
    /// The same on a thread of its own, the first time that it is called: when speech is first asked for, so that a
    /// learner's first turn is heard as fast as the later ones.
    void PrepareSoon();

    /// With `allowsDictation`, speech that is none of the lines is taken down as free English.
    Recognition Recognize(const Audio& recording, const std::vector<ExpectedLine>& lines, bool allowsDictation);

    /// Whether a line taken in this language was heard against itself with a word changed, so that one heard unsurely
    /// may well be another sentence.
    static bool ChecksWordByWord(std::string_view language);

private:
    struct Match {
        std::string text;
        float confidence = 0;
        std::optional<Decoder::Choice> choice;
        std::string chosen;
    };

    struct Known {
        std::vector<std::string> words;
        Decoder::Line line;
    };

    struct Contrasts {
        WordContrasts words;
        std::set<std::string> insertable;
    };

    Match Choose(std::span<const int16_t> sound, const std::vector<ExpectedLine>& lines);
    Match Dictate(std::span<const int16_t> sound);
    /// With `edits`, also the ways to say the line otherwise, less those that say one of `lines`, by their words.
    Decoder::Line Pronounce(const ExpectedLine& line, Decoder::Edits* edits = nullptr,
                            const std::set<std::vector<std::string>>& lines = {});
    /// Each way to say the words one after the other.
    const std::set<std::string>& SoundsOf(const std::string& word, const std::string& language);
    /// Each way to say words of those ways one after the other.
    static std::set<std::string> WaysOf(std::span<const std::set<std::string>> words);
    /// Each word's ways as said within the sentence where that differs from alone, in English and Spanish; empty when
    /// they cannot be told.
    const std::vector<std::set<std::string>>& SoundsWithin(const std::vector<std::string>& words,
                                                           const std::string& language);
    const Contrasts& ContrastsIn(const std::string& language);
    /// Whether the line with a word changed says the line's own words, with a lone consonant put in here and there
    /// after a word that takes no ending: the join between two words ("of everything" heard with an "M" between them),
    /// not a word, and no ending of one ("I watch a" heard with a "T" put in after "watch").
    bool IsJoin(const Decoder::Rival& rival, const ExpectedLine& line);
    /// Loaded when it is first needed, unless it is loading already.
    Decoder& Chooser();
    const std::vector<Known>& KnownIn(const std::string& language);
    /// How much likelier the phones are in English than in the likeliest of the other languages known, for each
    /// phone; 0 without sentences known in English and in another language.
    float LeadOfEnglish(const std::vector<std::string>& phones);
    /// How likely a sequence of phones is in a language, by how often each follows the one before in the known
    /// sentences of that language: the log of its probability for each phone. None with no sentence known.
    std::optional<float> LikelihoodIn(const std::string& language, const std::vector<std::string>& phones);

    /// How often each phone follows another in a language's known sentences, and how often each is followed at all;
    /// `EDGE` stands for a sentence's start and end.
    struct Phonotactics {
        std::map<std::pair<std::string, std::string>, int> pairs;
        std::map<std::string, int> firsts;
    };
    static constexpr const char* EDGE = "|";

    const Synthesizer& _synthesizer;
    /// By language. They are pronounced when the recogniser is prepared, or when a recording in that language first
    /// needs them.
    std::map<std::string, std::vector<std::string>> _knownTexts;
    std::map<std::string, std::vector<Known>> _known;
    std::map<std::string, WordContrasts> _contrastTexts;
    std::map<std::string, Contrasts> _contrasts;
    std::map<std::string, Phonotactics> _phonotactics;
    /// By language and folded word.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> _sounds;
    /// By language and folded words.
    std::map<std::pair<std::string, std::vector<std::string>>, std::vector<std::set<std::string>>> _within;
    std::mutex _mutex;
    std::optional<Decoder> _chooser;
    std::future<Decoder> _loadingChooser;
    std::once_flag _preparingOnce;
    /// Last, so that it is waited for before the rest goes.
    std::future<void> _preparing;
    std::optional<Decoder> _dictation;
};

}  // namespace Velquor::Server
