#pragma once

// Finds out which of some lines a recording holds, if any. Safe on any thread; recordings take turns. The models load
// when they are first needed.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/speech/Decoder.h"
#include "server/speech/Synthesizer.h"

namespace Velquor::Server {

struct ExpectedLine {
    std::string text;
    std::string language;
};

struct Recognition {
    enum class Outcome { NothingHeard, NotRecognized, Recognized };

    Outcome outcome = Outcome::NothingHeard;
    std::string text;
    /// Above 0.6 and at most 1 for what is recognised.
    float confidence = 0;
    int startMs = 0;
    int durationMs = 0;
};

class Recognizer {
public:
    static constexpr int SAMPLE_RATE = Decoder::SAMPLE_RATE;

    /// The synthesizer tells how words are read, and must outlive the recogniser. `known` are texts by language that
    /// a learner may say instead of the lines, such as the answers to other turns: a line that one of them, or one of
    /// their sentences, explains clearly better is rated low.
    explicit Recognizer(const Synthesizer& synthesizer, std::map<std::string, std::vector<std::string>> known = {})
        : _synthesizer(synthesizer), _knownTexts(std::move(known)) {}

    /// With `allowsDictation`, speech that is none of the lines is taken down as free English.
    Recognition Recognize(const Audio& recording, const std::vector<ExpectedLine>& lines, bool allowsDictation);

    /// Whether a line taken in this language was heard against itself with a word changed, so that one heard unsurely
    /// may well be another sentence.
    static bool ChecksWordByWord(std::string_view language);

private:
    struct Match {
        std::string text;
        float confidence = 0;
    };

    struct Known {
        std::vector<std::string> words;
        Decoder::Line line;
    };

    Match Choose(std::span<const int16_t> sound, const std::vector<ExpectedLine>& lines);
    Match Dictate(std::span<const int16_t> sound);
    Decoder::Line Pronounce(const ExpectedLine& line) const;
    const std::vector<Known>& KnownIn(const std::string& language);

    const Synthesizer& _synthesizer;
    /// By language. They are pronounced when a recording in that language first needs them.
    std::map<std::string, std::vector<std::string>> _knownTexts;
    std::map<std::string, std::vector<Known>> _known;
    std::mutex _mutex;
    std::optional<Decoder> _chooser;
    std::optional<Decoder> _dictation;
};

}  // namespace Velquor::Server
