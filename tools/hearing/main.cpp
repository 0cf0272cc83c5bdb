// Measures what the recogniser hears, sent through the app's codec and rated as a conversation's speech-to-text rates
// it. With no files: every answer of every turn, in each language and by three voices, and some sentences that are
// none of a turn's lines. With files (16 kHz 16-bit mono PCM, as tools/hearing/make-material makes them): each of them
// against one turn, grouped by the part of its name before the first '-'. With a probe: every text of the content in
// one language, said by Ash, against one turn.
//
// The recogniser knows the content's sentences, as the server's does; `--known none` knows none, and `--known half`
// only those of every other mission, and then a probe says only the sentences of the missions left out.
//
//   velquor-hearing [--language es]
//   velquor-hearing --language en --turn order-coffee:2 DIR/*.raw
//   velquor-hearing --language ar --probe order-coffee:0 [--known half]

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Enum.h"
#include "server/content/Content.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/speech/Recognizer.h"
#include "server/text/Tokenizer.h"
#include "support/OpusUpload.h"

namespace Velquor::Server {
namespace {

using Quality = SpeechToTextResponseDto::ResultQuality;

constexpr const char* VOICES[] = {"Ash", "Hazel", "Birch"};
constexpr int LONGEST_RECORDING_MS = 60'000;

struct Tally {
    int tries = 0;
    int exact = 0;
    int otherLine = 0;
    int dictated = 0;
    int rejected = 0;
    int nothing = 0;
    std::map<Quality, int> ratings;
};

enum class Known { All, None, Half };

/// By language, as the content gives them to the server's recogniser.
std::map<std::string, std::vector<std::string>> TextsOf(const std::vector<const Line*>& lines) {
    std::map<std::string, std::vector<std::string>> texts;
    for (const Line* line : lines) {
        for (const auto& [language, text] : line->texts) {
            if (text.find('{') == std::string::npos) texts[language].push_back(text);
        }
    }
    return texts;
}

/// The missions whose texts the recogniser knows when it knows half of them.
bool IsKnownHalf(size_t mission) {
    return mission % 2 == 0;
}

std::map<std::string, std::vector<std::string>> KnownTexts(const Content& content, Known known) {
    if (known == Known::None) return {};
    if (known == Known::All) return content.SpokenTexts();
    std::vector<const Line*> lines;
    for (size_t mission = 0; mission < content.missions.size(); ++mission) {
        if (IsKnownHalf(mission)) std::ranges::copy(content.missions[mission].SpokenLines(), std::back_inserter(lines));
    }
    for (const auto& [kind, list] : content.phrases) {
        for (const Line& line : list) lines.push_back(&line);
    }
    return TextsOf(lines);
}

class Hearing {
public:
    explicit Hearing(Known known) : _recognizer(synthesizer, KnownTexts(content, known)) {}

    /// Heard against `lines`; `expected` is empty for sound that is none of them.
    void Hear(const std::string& group, const std::string& name, const Audio& sound,
              const std::vector<ExpectedLine>& lines, const std::string& expected) {
        const std::string language = lines.empty() ? "en" : lines.front().language;
        const Audio upload =
            Audio::FromOpusPackets(PackForUpload(sound.Resampled(Audio::OPUS_RATE).samples, Audio::OPUS_RATE),
                                   Recognizer::SAMPLE_RATE, LONGEST_RECORDING_MS)
                .value();
        const Recognition heard = _recognizer.Recognize(upload, lines, language == "en");

        Tally& tally = _tallies[group];
        ++tally.tries;
        std::string verdict;
        if (heard.outcome == Recognition::Outcome::NothingHeard) {
            ++tally.nothing;
            verdict = "nothing";
        } else if (heard.outcome == Recognition::Outcome::NotRecognized) {
            ++tally.rejected;
            verdict = "rejected";
        } else {
            const Quality quality = CoachingEndpoints::QualityOf(heard.confidence);
            ++tally.ratings[quality];
            const bool isLine =
                std::ranges::any_of(lines, [&](const ExpectedLine& line) { return line.text == heard.text; });
            if (!expected.empty() && heard.text == expected) {
                ++tally.exact;
                verdict = "exact";
            } else if (isLine) {
                ++tally.otherLine;
                verdict = "other line";
            } else {
                ++tally.dictated;
                verdict = "dictated";
            }
            verdict += fmt::format(" {} {:.2f} \"{}\"", EnumName(quality), heard.confidence, heard.text);
        }
        fmt::print("{}\t{}\t{}\n", group, name, verdict);
        std::fflush(stdout);
    }

    void PrintTable() const {
        fmt::print(
            "\n| Material | Tries | Exactly | Another line | Dictated | Rejected | Nothing | High | Medium | Low |\n"
            "|---|---|---|---|---|---|---|---|---|---|\n");
        for (const auto& [group, tally] : _tallies) {
            const auto rated = [&](Quality quality) {
                const auto found = tally.ratings.find(quality);
                return found == tally.ratings.end() ? 0 : found->second;
            };
            fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", group, tally.tries, tally.exact,
                       tally.otherLine, tally.dictated, tally.rejected, tally.nothing, rated(Quality::HighQuality),
                       rated(Quality::MediumQuality), rated(Quality::LowQuality));
        }
    }

    /// A turn's answers and the ways to ask for help, as a conversation expects them.
    std::vector<ExpectedLine> Expected(const Mission::Turn& turn, const std::string& language) const {
        std::vector<ExpectedLine> lines;
        for (const auto& list : {turn.answers, content.phrases.at(PhraseKind::HelpRequest)}) {
            for (const Line& line : list) lines.push_back({line.In(language), language});
        }
        return lines;
    }

    Audio Say(const std::string& text, const std::string& language, const std::string& timbre) const {
        return synthesizer.Speak(text, {language, timbre}).audio;
    }

    const Content content = Content::Load();
    const Synthesizer synthesizer{content.glossary.Readings()};

private:
    Recognizer _recognizer;
    std::map<std::string, Tally> _tallies;
};

void HearScript(Hearing& hearing, const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        size_t voice = 0;
        size_t timbre = 0;
        const auto timbres = Synthesizer::Timbres();
        for (const Mission& mission : hearing.content.missions) {
            for (const Mission::Turn& turn : mission.turns) {
                const auto lines = hearing.Expected(turn, language);
                for (const Line& answer : turn.answers) {
                    for (const char* timbre : VOICES) {
                        const std::string& text = answer.In(language);
                        hearing.Hear(language + " lines", fmt::format("{} {}: {}", mission.key, timbre, text),
                                     hearing.Say(text, language, timbre), lines, text);
                    }
                }
            }
            // The mission's name, what the character said and the mission's description are no answers to the third
            // turn. The first two go by every timbre in turn, as the recogniser's tests say them.
            if (mission.turns.size() < 3) continue;
            const auto lines = hearing.Expected(mission.turns[2], language);
            for (const Line& other : {mission.name, mission.turns.front().say}) {
                const std::string& text = other.In(language);
                hearing.Hear(language + " other", fmt::format("{}: {}", mission.key, text),
                             hearing.Say(text, language, timbres[timbre++ % timbres.size()]), lines, "");
            }
            const std::string& description = mission.description.In(language);
            hearing.Hear(language + " described", fmt::format("{}: {}", mission.key, description),
                         hearing.Say(description, language, VOICES[voice++ % std::size(VOICES)]), lines, "");
        }
    }
}

const Mission::Turn& FindTurn(const Content& content, const std::string& turnName) {
    const size_t colon = turnName.find(':');
    const std::string key = turnName.substr(0, colon);
    const auto mission = std::ranges::find(content.missions, key, &Mission::key);
    const size_t turn = colon == std::string::npos ? 0 : std::stoul(turnName.substr(colon + 1));
    if (mission == content.missions.end() || turn >= mission->turns.size()) {
        throw std::runtime_error(fmt::format("No turn {}", turnName));
    }
    return mission->turns[turn];
}

void HearFiles(Hearing& hearing, const std::string& language, const std::string& turnName,
               const std::vector<std::string>& files) {
    const auto lines = hearing.Expected(FindTurn(hearing.content, turnName), language);
    for (const std::string& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        const std::string name = std::filesystem::path(file).stem();
        hearing.Hear(name.substr(0, name.find('-')) + " in " + language, name,
                     Audio::FromPcm(bytes, Recognizer::SAMPLE_RATE), lines, "");
    }
}

/// Each text once: the right lines of the turn, the sentences that the recogniser knows, and those that it does not.
void HearProbe(Hearing& hearing, const std::string& language, const std::string& turnName, Known known) {
    const Content& content = hearing.content;
    const auto lines = hearing.Expected(FindTurn(content, turnName), language);
    std::set<std::vector<std::string>> knownWords;
    auto knownTexts = KnownTexts(content, known);
    for (const std::string& text : knownTexts[language]) {
        knownWords.insert(Tokenizer::Words(text));
        for (const std::string& sentence : Tokenizer::Sentences(text)) knownWords.insert(Tokenizer::Words(sentence));
    }
    std::vector<const Line*> texts;
    for (size_t mission = 0; mission < content.missions.size(); ++mission) {
        if (known == Known::Half && IsKnownHalf(mission)) continue;
        const Mission& spoken = content.missions[mission];
        texts.push_back(&spoken.name);
        texts.push_back(&spoken.description);
        std::ranges::copy(spoken.SpokenLines(), std::back_inserter(texts));
    }
    if (known != Known::Half) {
        for (const auto& [kind, list] : content.phrases) {
            for (const Line& line : list) texts.push_back(&line);
        }
    }

    std::set<std::vector<std::string>> said;
    auto textsByLanguage = TextsOf(texts);
    for (const std::string& text : textsByLanguage[language]) {
        const auto words = Tokenizer::Words(text);
        if (words.empty() || !said.insert(words).second) continue;
        const auto line =
            std::ranges::find_if(lines, [&](const ExpectedLine& line) { return Tokenizer::Words(line.text) == words; });
        if (known == Known::Half && line == lines.end() && knownWords.contains(words)) continue;
        const std::string group = line != lines.end()          ? language + " probe right"
                                  : knownWords.contains(words) ? language + " probe known"
                                                               : language + " probe unknown";
        hearing.Hear(group, text, hearing.Say(text, language, "Ash"), lines, line != lines.end() ? line->text : "");
    }
}

}  // namespace
}  // namespace Velquor::Server

int main(int argc, char** argv) {
    using namespace Velquor::Server;
    CLI::App app{"Measures what the recogniser hears."};
    std::string language;
    std::string turn = "order-coffee:2";
    std::vector<std::string> files;
    std::string probe;
    Known known = Known::All;
    app.add_option("--language", language, "en, es or ar; with no files, all three by default");
    app.add_option("--probe", probe, "The turn that every text of the content is heard against, as MISSION:INDEX");
    app.add_option("--known", known, "The sentences that the recogniser knows: all, none or half")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Known>{{"all", Known::All}, {"none", Known::None}, {"half", Known::Half}}));
    app.add_option("--turn", turn, "The turn that files are heard against, as MISSION:INDEX");
    app.add_option("files", files, "Recordings of 16 kHz 16-bit mono PCM");
    CLI11_PARSE(app, argc, argv);

    Hearing hearing(known);
    if (!probe.empty()) {
        HearProbe(hearing, language.empty() ? "en" : language, probe, known);
    } else if (files.empty()) {
        HearScript(hearing, language.empty()
                                ? std::vector<std::string>(std::begin(Line::LANGUAGES), std::end(Line::LANGUAGES))
                                : std::vector{language});
    } else {
        HearFiles(hearing, language.empty() ? "en" : language, turn, files);
    }
    hearing.PrintTable();
}
