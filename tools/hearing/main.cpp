// Measures what the recogniser hears, sent through the app's codec and rated as a conversation's speech-to-text rates
// it. With no files: every answer of every turn, in each language and by three voices, and some sentences that are
// none of a turn's lines. With files (16 kHz 16-bit mono PCM, as tools/hearing/make-material makes them): each of them
// against one turn, grouped by the part of its name before the first '-'.
//
//   velquor-hearing [--language es]
//   velquor-hearing --language en --turn order-coffee:2 DIR/*.raw

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Enum.h"
#include "server/content/Content.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/speech/Recognizer.h"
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

class Hearing {
public:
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
    Recognizer _recognizer{synthesizer};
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

void HearFiles(Hearing& hearing, const std::string& language, const std::string& turnName,
               const std::vector<std::string>& files) {
    const size_t colon = turnName.find(':');
    const std::string key = turnName.substr(0, colon);
    const auto mission = std::ranges::find(hearing.content.missions, key, &Mission::key);
    const size_t turn = colon == std::string::npos ? 0 : std::stoul(turnName.substr(colon + 1));
    if (mission == hearing.content.missions.end() || turn >= mission->turns.size()) {
        throw std::runtime_error(fmt::format("No turn {}", turnName));
    }
    const auto lines = hearing.Expected(mission->turns[turn], language);
    for (const std::string& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        const std::string name = std::filesystem::path(file).stem();
        hearing.Hear(name.substr(0, name.find('-')) + " in " + language, name,
                     Audio::FromPcm(bytes, Recognizer::SAMPLE_RATE), lines, "");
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
    app.add_option("--language", language, "en, es or ar; with no files, all three by default");
    app.add_option("--turn", turn, "The turn that files are heard against, as MISSION:INDEX");
    app.add_option("files", files, "Recordings of 16 kHz 16-bit mono PCM");
    CLI11_PARSE(app, argc, argv);

    Hearing hearing;
    if (files.empty()) {
        HearScript(hearing, language.empty()
                                ? std::vector<std::string>(std::begin(Line::LANGUAGES), std::end(Line::LANGUAGES))
                                : std::vector{language});
    } else {
        HearFiles(hearing, language.empty() ? "en" : language, turn, files);
    }
    hearing.PrintTable();
}
