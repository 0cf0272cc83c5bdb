// Measures what the recogniser hears, sent through the app's codec and rated as a conversation's speech-to-text rates
// it. With no files: every answer of every turn, in each language and by three voices (or `--voices 5`), and some
// sentences that are none of a turn's lines. With files (16 kHz 16-bit mono PCM, as tools/hearing/make-material makes
// them): each of them against one turn, grouped by the part of its name before the first '-'. With a probe: every text
// of the content in one language, said by Ash, against one turn. With a list of near misses: each of them and the
// answers of its turn, judged as a conversation judges them (those of `--language` alone, if it is given); it fails
// when a near miss is judged perfect or completes its mission. Every text is said before any is heard, and they are
// heard on `--jobs` recognisers side by side. With `--help-forms`: the ways to ask for help, shorter ones and some that
// the phrases lack, and free English, said at turns of several missions and analysed as a conversation analyses them.
//
// The recogniser knows the content's sentences, as the server's does; `--known none` knows none, and `--known half`
// only those of every other mission, and then a probe says only the sentences of the missions left out.
//
//   velquor-hearing [--language es]
//   velquor-hearing --language en --turn order-coffee:2 DIR/*.raw
//   velquor-hearing --language ar --probe order-coffee:0 [--known half]
//   velquor-hearing --near-misses tests/server/speech/near-misses.tsv [--set tune] [--flite]
//   velquor-hearing --help-forms --voices 5

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "server/content/Content.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/conversation/Script.h"
#include "server/speech/Recognizer.h"
#include "server/text/Tokenizer.h"
#include "support/OpusUpload.h"

namespace Velquor::Server {
namespace {

using Quality = SpeechToTextResponseDto::ResultQuality;

constexpr const char* VOICES[] = {"Ash", "Hazel", "Birch"};
/// The voices that may say the answers and near misses: the three, and two more at other rates.
constexpr std::pair<const char*, float> SPEAKERS[] = {
    {"Ash", 1}, {"Hazel", 1}, {"Birch", 1}, {"Amber", 0.8f}, {"Flint", 1.25f}};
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
    explicit Hearing(Known known)
        : knownTexts(KnownTexts(content, known)), _recognizer(synthesizer, knownTexts, contrasts) {}

    /// Heard against `lines`; `expected` is empty for sound that is none of them. With `set`, a row of figures too.
    Recognition Hear(const std::string& group, const std::string& name, const Audio& sound,
                     const std::vector<ExpectedLine>& lines, const std::string& expected, const std::string& set = "",
                     const std::string& voice = "", const std::string& said = "") {
        const Recognition heard = HearOn(_recognizer, sound, lines);
        const std::string verdict = Count(group, name, heard, lines, expected);
        if (!set.empty() && !lines.empty()) Record(set, lines.front().language, voice, said, heard, verdict);
        return heard;
    }

    Recognizer& Recognizing() { return _recognizer; }

    /// As a conversation in the lines' language hears it.
    static Recognition HearOn(Recognizer& recognizer, const Audio& sound, const std::vector<ExpectedLine>& lines) {
        const std::string language = lines.empty() ? "en" : lines.front().language;
        const Audio upload = Audio::FromOpusPackets(PackForUpload(sound.Resampled(VoiceEncoder::SAMPLE_RATE).samples),
                                                    Recognizer::SAMPLE_RATE, LONGEST_RECORDING_MS)
                                 .value();
        return recognizer.Recognize(upload, lines, language == "en");
    }

    /// What was heard and how.
    std::string Count(const std::string& group, const std::string& name, const Recognition& heard,
                      const std::vector<ExpectedLine>& lines, const std::string& expected) {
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
        return verdict;
    }

    /// With `--figures`, a row of what the judgement read: the line's fit, and how the best way of each search
    /// differed from the line.
    void Record(const std::string& set, const std::string& language, const std::string& voice, const std::string& said,
                const Recognition& heard, const std::string& verdict) {
        if (!figures) return;
        std::string row = fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:.3f}", set, language, voice, said, heard.chosen,
                                      verdict, heard.confidence);
        if (const auto& choice = heard.choice) {
            row += fmt::format("\t{:.2f}\t{}", choice->misfit, choice->frames);
            const std::pair<float, const Decoder::Rival*> searches[] = {
                {choice->lead, &choice->overLines},
                {choice->leadOverOthers, &choice->overOthers},
                {choice->leadOverSwapped, &choice->overSwapped},
                {choice->leadOverChanged, &choice->overChanged}};
            for (const auto& [lead, rival] : searches) {
                row += fmt::format("\t{:.2f}\t{:.0f}\t{}\t{}\t{}\t{:.2f}\t{:.2f}\t{}", lead, rival->difference,
                                   rival->lineFrames, rival->rivalFrames, rival->frames, rival->lineMisfit,
                                   rival->rivalMisfit, Strings::Join(rival->words, " "));
            }
            row += fmt::format("\t{:.2f}\t{}", choice->warp, choice->overChanged.isReduced ? "yes" : "no");
        }
        *figures << row << '\n' << std::flush;
    }

    static std::string FiguresHeader() {
        std::string header = "set\tlanguage\tvoice\tsaid\tline\tverdict\tconfidence\tmisfit\tframes";
        for (const char* search : {"lines", "others", "swapped", "changed"}) {
            header += fmt::format(
                "\t{0} lead\t{0} difference\t{0} line frames\t{0} rival frames\t{0} frames\t{0} line misfit\t{0} rival "
                "misfit\t{0} words",
                search);
        }
        return header + "\twarp\tchanged reduced";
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
        for (const auto& [shortForm, request] : content.ShortHelpRequests()) {
            lines.push_back({shortForm->In(language), language, request->In(language)});
        }
        return lines;
    }

    Audio Say(const std::string& text, const std::string& language, const std::string& timbre, float rate = 1) const {
        return synthesizer.Speak(text, {.language = language, .timbre = timbre, .rate = rate}).audio;
    }

    const Content content = Content::Load();
    const Synthesizer synthesizer{content.glossary.Readings()};
    const std::map<std::string, std::vector<std::string>> knownTexts;
    const std::map<std::string, WordContrasts> contrasts = content.glossary.Contrasts();
    std::optional<std::ofstream> figures;

private:
    Recognizer _recognizer;
    std::map<std::string, Tally> _tallies;
};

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

/// A sentence of a near-miss list, or a turn's own answer, and how the conversation took it.
struct Said {
    std::string set;
    std::string language;
    std::string turnName;
    std::string text;
};

struct Judged {
    int tries = 0;
    int rejected = 0;
    std::map<Fit, int> fits;
    /// Accepted at the mission's last turn.
    int completing = 0;
};

/// Those of `set`, in `language` alone unless it is empty.
std::vector<Said> ReadNearMisses(const std::string& file, const std::string& set, const std::string& language) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("Cannot read {}", file));
    std::vector<Said> said;
    for (std::string row; std::getline(stream, row);) {
        if (row.empty() || row.starts_with('#')) continue;
        const auto fields = Strings::Split(row, "\t");
        if (fields.size() != 4) throw std::runtime_error(fmt::format("Not four fields: {}", row));
        const bool isWanted = (set == "all" || fields[0] == set) && (language.empty() || fields[1] == language);
        if (isWanted) said.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return said;
}

/// English said by one of Flite's voices, made from recordings of people. None when Flite is missing.
std::optional<Audio> SayByFlite(const std::string& text, const std::string& voice) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("velquor-hearing-{}", getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "text.txt") << text;
    const std::string command = fmt::format(
        "flite -voice {0} -f '{1}/text.txt' -o '{1}/said.wav' && sox '{1}/said.wav' -r 16000 -c 1 -b 16 "
        "-e signed-integer -t raw '{1}/said.raw' pad 0.3 0.4 norm -3",
        voice, folder.string());
    std::optional<Audio> audio;
    if (std::system(command.c_str()) == 0) {
        std::ifstream stream(folder / "said.raw", std::ios::binary);
        audio = Audio::FromPcm(std::string{std::istreambuf_iterator<char>(stream), {}}, Recognizer::SAMPLE_RATE);
    }
    std::filesystem::remove_all(folder);
    return audio;
}

/// A text said by a voice, to be heard against the lines of a turn.
template <class Source>
struct Saying {
    const Source* said;
    std::string voice;
    Audio audio;
    std::vector<ExpectedLine> lines;
};

/// `text` said by each of the first `voiceCount` speakers, each saying to be heard against `lines`.
template <class Source>
void SayInEachVoice(const Hearing& hearing, const Source* source, const std::string& text, const std::string& language,
                    size_t voiceCount, const std::vector<ExpectedLine>& lines, std::vector<Saying<Source>>& sayings) {
    for (size_t voice = 0; voice < std::min(voiceCount, std::size(SPEAKERS)); ++voice) {
        const auto [timbre, rate] = SPEAKERS[voice];
        sayings.push_back({source, rate == 1 ? timbre : fmt::format("{} at {}", timbre, rate),
                           hearing.Say(text, language, timbre, rate), lines});
    }
}

/// Each heard on one of `jobs` recognisers, side by side.
template <class Source>
std::vector<Recognition> HearSideBySide(const Hearing& hearing, const std::vector<Saying<Source>>& sayings,
                                        size_t jobs) {
    std::vector<Recognition> heard(sayings.size());
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> hearers;
    for (size_t job = 0; job < std::max<size_t>(jobs, 1); ++job) {
        hearers.push_back(std::async(std::launch::async, [&] {
            Recognizer recognizer(hearing.synthesizer, hearing.knownTexts, hearing.contrasts);
            for (size_t index = next++; index < sayings.size(); index = next++) {
                heard[index] = Hearing::HearOn(recognizer, sayings[index].audio, sayings[index].lines);
            }
        }));
    }
    for (std::future<void>& hearer : hearers) hearer.get();
    return heard;
}

/// One text of the script said to be heard: what it is counted as, and what it is heard against.
struct ScriptText {
    std::string group;
    std::string name;
    std::string set;
    std::string language;
    std::string text;
    /// The line that it is, or nothing for a text that is none of them.
    std::string expected;
};

/// Each turn's answers said by the first `voiceCount` speakers, and each mission's name, first line and description
/// against its third turn, heard on `jobs` recognisers side by side and counted in that order.
void HearScript(Hearing& hearing, const std::vector<std::string>& languages, size_t voiceCount, size_t jobs) {
    std::deque<ScriptText> texts;
    std::vector<Saying<ScriptText>> sayings;
    // Said first, in order, since eSpeak's sound depends on all that it said before.
    const auto say = [&](ScriptText text, const std::string& voice, const std::string& timbre, float rate,
                         const std::vector<ExpectedLine>& lines) {
        texts.push_back(std::move(text));
        const ScriptText& said = texts.back();
        sayings.push_back({&said, voice, hearing.Say(said.text, said.language, timbre, rate), lines});
    };
    for (const std::string& language : languages) {
        size_t voice = 0;
        size_t timbre = 0;
        const auto timbres = Synthesizer::Timbres();
        for (const Mission& mission : hearing.content.missions) {
            for (const Mission::Turn& turn : mission.turns) {
                const auto lines = hearing.Expected(turn, language);
                for (const Line& answer : turn.answers) {
                    for (size_t voice = 0; voice < std::min(voiceCount, std::size(SPEAKERS)); ++voice) {
                        const auto [timbre, rate] = SPEAKERS[voice];
                        const std::string& text = answer.In(language);
                        const std::string voiceName = rate == 1 ? timbre : fmt::format("{} at {}", timbre, rate);
                        say({language + " lines", fmt::format("{} {}: {}", mission.key, voiceName, text), "answer",
                             language, text, text},
                            voiceName, timbre, rate, lines);
                    }
                }
            }
            // The mission's name, what the character said and the mission's description are no answers to the third
            // turn. The first two go by every timbre in turn, as the recogniser's tests say them.
            if (mission.turns.size() < 3) continue;
            const auto lines = hearing.Expected(mission.turns[2], language);
            for (const Line& other : {mission.name, mission.turns.front().say}) {
                const std::string& text = other.In(language);
                const std::string& speaker = timbres[timbre++ % timbres.size()];
                say({language + " other", fmt::format("{}: {}", mission.key, text), "other", language, text, ""},
                    speaker, speaker, 1, lines);
            }
            const std::string& description = mission.description.In(language);
            const char* describer = VOICES[voice++ % std::size(VOICES)];
            say({language + " described", fmt::format("{}: {}", mission.key, description), "described", language,
                 description, ""},
                describer, describer, 1, lines);
        }
    }
    const std::vector<Recognition> heard = HearSideBySide(hearing, sayings, jobs);
    for (size_t index = 0; index < sayings.size(); ++index) {
        const Saying<ScriptText>& saying = sayings[index];
        const ScriptText& said = *saying.said;
        const std::string verdict = hearing.Count(said.group, said.name, heard[index], saying.lines, said.expected);
        hearing.Record(said.set, said.language, saying.voice, said.text, heard[index], verdict);
    }
}

/// Near misses, and the answers of the turns that they are said at, each said by the voices and judged as a
/// conversation judges what its speech-to-text took down. True when none of the near misses is taken as said word
/// for word or completes its mission, and the answers are taken so at least `leastShare` of the time.
bool HearNearMisses(Hearing& hearing, const std::vector<Said>& nearMisses, size_t voiceCount, bool withFlite,
                    float leastShare, size_t jobs) {
    const Content& content = hearing.content;
    std::vector<Said> all = nearMisses;
    std::set<std::pair<std::string, std::string>> turns;
    for (const Said& said : nearMisses) {
        if (!turns.emplace(said.language, said.turnName).second) continue;
        for (const Line& answer : FindTurn(content, said.turnName).answers) {
            all.push_back({"answer", said.language, said.turnName, answer.In(said.language)});
        }
    }

    // Said first, in order, since eSpeak's sound depends on all that it said before; then heard side by side.
    std::vector<Saying<Said>> sayings;
    for (const Said& said : all) {
        const auto lines = hearing.Expected(FindTurn(content, said.turnName), said.language);
        SayInEachVoice(hearing, &said, said.text, said.language, voiceCount, lines, sayings);
        if (withFlite && said.language == "en") {
            if (auto audio = SayByFlite(said.text, "slt")) sayings.push_back({&said, "slt", std::move(*audio), lines});
        }
    }
    const std::vector<Recognition> heard = HearSideBySide(hearing, sayings, jobs);

    std::map<std::string, Judged> tallies;
    for (size_t index = 0; index < sayings.size(); ++index) {
        const Said& said = *sayings[index].said;
        const Mission::Turn& turn = FindTurn(content, said.turnName);
        const auto lines = hearing.Expected(turn, said.language);
        if (said.set != "answer" && std::ranges::any_of(lines, [&](const ExpectedLine& line) {
                return Tokenizer::Words(line.text) == Tokenizer::Words(said.text);
            })) {
            throw std::runtime_error(fmt::format("A line of its turn: {}", said.text));
        }
        const std::string key = said.turnName.substr(0, said.turnName.find(':'));
        const Mission& mission = Require(content.missions, &Mission::key, key);
        const int step = static_cast<int>(&turn - mission.turns.data());
        const Conversation conversation{
            .language = said.language, .characterId = content.characters.front().id, .missionId = mission.id};
        const Script script(content, conversation);

        const std::string group = fmt::format("{} {}", said.language, said.set == "answer" ? "answers" : "near misses");
        Judged& tally = tallies[group];
        const std::string verdict =
            hearing.Count(group, fmt::format("{} {}: {}", said.turnName, sayings[index].voice, said.text), heard[index],
                          lines, said.set == "answer" ? said.text : "");
        ++tally.tries;
        if (heard[index].outcome != Recognition::Outcome::Recognized) {
            ++tally.rejected;
            hearing.Record(said.set, said.language, sayings[index].voice, said.text, heard[index], verdict);
            continue;
        }
        const Fit fit = script.Judge(step, heard[index].text, CoachingEndpoints::IsSure(heard[index].confidence));
        hearing.Record(said.set, said.language, sayings[index].voice, said.text, heard[index],
                       fmt::format("{} {}", EnumName(fit), verdict));
        ++tally.fits[fit];
        const bool completes = fit >= Fit::Close && step + 1 == script.Goal();
        tally.completing += completes;
        fmt::print("\tjudged {}{}\n", EnumName(fit), completes ? ", completes the mission" : "");
    }

    fmt::print(
        "\n| Said | Tries | Not recognised | Perfect | Close | Help | Miss | Completes the mission |\n"
        "|---|---|---|---|---|---|---|---|\n");
    bool isSound = true;
    for (const auto& [group, tally] : tallies) {
        const auto fits = [&](Fit fit) {
            const auto found = tally.fits.find(fit);
            return found == tally.fits.end() ? 0 : found->second;
        };
        fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} |\n", group, tally.tries, tally.rejected, fits(Fit::Exact),
                   fits(Fit::Close), fits(Fit::HelpRequest), fits(Fit::Miss), tally.completing);
        if (group.ends_with("answers")) {
            isSound &= fits(Fit::Exact) >= leastShare * static_cast<float>(tally.tries);
        } else {
            isSound &= fits(Fit::Exact) == 0 && tally.completing == 0;
        }
    }
    return isSound;
}

/// A learner's own words at a turn: a way to ask for help, with the help card's line that it asks as, or English said
/// off the script, which asks nothing.
struct Asked {
    std::string language;
    std::string text;
    std::string card;
};

/// Ways to ask for help that the phrases do not give, as a learner would put them, with the card that each asks as (0
/// to repeat, 1 for not understanding).
const std::pair<const char*, std::pair<const char*, int>> UNLISTED_HELP[] = {
    {"en", {"Pardon?", 1}},         {"en", {"Sorry, what?", 1}},         {"en", {"I don't get it.", 1}},
    {"en", {"Slowly, please.", 0}}, {"es", {"Despacio, por favor.", 0}}, {"es", {"¿Cómo?", 1}},
    {"es", {"No comprendo.", 1}},   {"es", {"Perdón, no entiendo.", 1}},
};

/// Correct English that answers none of the turns that it is said at.
constexpr const char* FREE_ENGLISH[] = {"What is your name?", "And you?",           "I don't know.",
                                        "Nice to meet you.",  "Where do you live?", "How are you?"};

/// The turns that the help is said at, and those that the free English is said at, in English and in Spanish.
constexpr const char* HELP_TURNS[] = {"intro:0",        "order-coffee:2", "directions:0",
                                      "see-a-doctor:0", "hobbies:2",      "groceries:1"};
constexpr const char* FREE_TURNS[] = {"intro:0", "order-coffee:2"};

/// A learner's own short help, and free English, said by the voices at turns of several missions, and heard, judged
/// and analysed as a conversation hears, judges and analyses them. True when every way to ask for help that the
/// phrases give is taken for its card at least `leastShare` of the time, and no free English is judged a line said
/// with mistakes.
bool HearHelp(Hearing& hearing, size_t voiceCount, float leastShare, size_t jobs) {
    const Content& content = hearing.content;
    const auto& cards = content.phrases.at(PhraseKind::HelpRequest);
    std::vector<Asked> asked;
    std::set<std::string> listed;
    for (const std::string language : {"en", "es"}) {
        for (const auto& [shortForm, request] : content.ShortHelpRequests()) {
            asked.push_back({language, shortForm->In(language), request->In(language)});
            listed.insert(asked.back().text);
        }
        for (const Line& card : cards) {
            asked.push_back({language, card.In(language), card.In(language)});
            listed.insert(asked.back().text);
        }
    }
    for (const auto& [language, help] : UNLISTED_HELP)
        asked.push_back({language, help.first, cards.at(help.second).In(language)});
    for (const char* text : FREE_ENGLISH) asked.push_back({"en", text, ""});

    struct At {
        const Asked* asked;
        std::string turnName;
        std::string language;
    };
    std::vector<At> places;
    for (const Asked& one : asked) {
        if (one.card.empty()) {
            for (const char* turn : FREE_TURNS) {
                for (const std::string language : {"en", "es"}) places.push_back({&one, turn, language});
            }
        } else {
            for (const char* turn : HELP_TURNS) places.push_back({&one, turn, one.language});
        }
    }
    std::vector<Saying<At>> sayings;
    for (const At& at : places) {
        const auto lines = hearing.Expected(FindTurn(content, at.turnName), at.language);
        SayInEachVoice(hearing, &at, at.asked->text, at.asked->language, voiceCount, lines, sayings);
    }
    const std::vector<Recognition> heard = HearSideBySide(hearing, sayings, jobs);

    struct Taken {
        int tries = 0;
        int rejected = 0;
        int asCard = 0;
        int asOtherCard = 0;
        int asAnswer = 0;
        int missed = 0;
        int unsure = 0;
        std::map<std::string, int> analyses;
    };
    std::map<std::pair<std::string, std::string>, Taken> tallies;
    for (size_t index = 0; index < sayings.size(); ++index) {
        const At& at = *sayings[index].said;
        const Asked& one = *at.asked;
        const Mission::Turn& turn = FindTurn(content, at.turnName);
        const std::string key = at.turnName.substr(0, at.turnName.find(':'));
        const Mission& mission = Require(content.missions, &Mission::key, key);
        const int step = static_cast<int>(&turn - mission.turns.data());
        const Script script(
            content, {.language = at.language, .characterId = content.characters.front().id, .missionId = mission.id});
        const std::string kind = one.card.empty()            ? fmt::format("free English in a turn in {}", at.language)
                                 : listed.contains(one.text) ? one.language + " help, listed"
                                                             : one.language + " help, unlisted";
        Taken& tally = tallies[{kind, one.text}];
        ++tally.tries;
        const Recognition& recognition = heard[index];
        const std::string verdict =
            hearing.Count(kind, fmt::format("{} {}: {}", at.turnName, sayings[index].voice, one.text), recognition,
                          sayings[index].lines, one.card);
        hearing.Record("help", at.language, sayings[index].voice, one.text, recognition, verdict);
        if (recognition.outcome != Recognition::Outcome::Recognized) {
            ++tally.rejected;
            continue;
        }
        tally.unsure += !CoachingEndpoints::IsSure(recognition.confidence);
        const Fit fit = script.Judge(step, recognition.text, CoachingEndpoints::IsSure(recognition.confidence));
        const auto analysis = CoachingEndpoints::AnalysisOf(script, step, recognition.text, recognition.confidence);
        if (fit == Fit::HelpRequest) {
            ++(recognition.text == one.card ? tally.asCard : tally.asOtherCard);
        } else if (fit == Fit::Miss) {
            ++tally.missed;
        } else {
            ++tally.asAnswer;
        }
        const std::string analysed = fmt::format("{}/{}", EnumName(analysis.grammar), EnumName(analysis.context));
        ++tally.analyses[analysed];
        fmt::print("\tjudged {}, analysed {}\n", EnumName(fit), analysed);
    }

    fmt::print(
        "\n| Said | Text | Tries | Not recognised | As its card | As the other card | As an answer | Miss | Unsure | "
        "Analysed |\n|---|---|---|---|---|---|---|---|---|---|\n");
    bool isSound = true;
    for (const auto& [said, tally] : tallies) {
        std::vector<std::string> analyses;
        for (const auto& [analysis, count] : tally.analyses) analyses.push_back(fmt::format("{} {}", analysis, count));
        fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {} | {} |\n", said.first, said.second, tally.tries,
                   tally.rejected, tally.asCard, tally.asOtherCard, tally.asAnswer, tally.missed, tally.unsure,
                   Strings::Join(analyses, ", "));
        if (said.first.ends_with(", listed")) {
            isSound &= tally.asCard >= leastShare * static_cast<float>(tally.tries);
        }
        if (said.first.starts_with("free")) {
            isSound &= std::ranges::none_of(tally.analyses, [](const auto& entry) {
                return entry.first.starts_with(EnumName(GrammaticalCorrectness::SomeMistakes));
            });
        }
    }
    return isSound;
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
    std::string nearMisses;
    std::string set = "held";
    size_t voiceCount = std::size(VOICES);
    bool withFlite = false;
    bool withHelp = false;
    float leastShare = 0.9f;
    size_t jobs = 3;
    app.add_option("--language", language,
                   "en, es or ar; with no files, all three by default, and with near misses, those of both");
    app.add_option("--probe", probe, "The turn that every text of the content is heard against, as MISSION:INDEX");
    app.add_option("--known", known, "The sentences that the recogniser knows: all, none or half")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Known>{{"all", Known::All}, {"none", Known::None}, {"half", Known::Half}}));
    app.add_option("--turn", turn, "The turn that files are heard against, as MISSION:INDEX");
    app.add_option(
        "--near-misses", nearMisses,
        "A list of near misses (tests/server/speech/near-misses.tsv), heard with the answers of their turns");
    app.add_option("--set", set,
                   "The near misses heard: held, tune, fresh, later, kinds, tune2, unseen, blind, sealed or all")
        ->check(
            CLI::IsMember({"held", "tune", "fresh", "later", "kinds", "tune2", "unseen", "blind", "sealed", "all"}));
    app.add_option("--voices", voiceCount,
                   "How many voices say each answer or near miss: three, or five with two at other rates");
    app.add_flag("--help-forms", withHelp,
                 "A learner's own short help and free English, said at turns of several missions and analysed");
    app.add_flag("--flite", withFlite, "Flite's voice made from a person's says the English ones too");
    app.add_option("--jobs", jobs, "How many recognisers hear the texts side by side, each on several threads");
    app.add_option("--least-perfect", leastShare, "The share of answers that must be judged perfect");
    std::string figures;
    app.add_option("--figures", figures,
                   "A file to write a row to for each text heard: the figures that it was judged by");
    app.add_option("files", files, "Recordings of 16 kHz 16-bit mono PCM");
    CLI11_PARSE(app, argc, argv);

    Hearing hearing(known);
    if (!figures.empty()) {
        hearing.figures.emplace(figures);
        if (!*hearing.figures) throw std::runtime_error(fmt::format("Cannot write {}", figures));
        *hearing.figures << Hearing::FiguresHeader() << '\n';
    }
    if (withHelp) return HearHelp(hearing, voiceCount, leastShare, jobs) ? 0 : 1;
    if (!nearMisses.empty()) {
        const bool isSound = HearNearMisses(hearing, ReadNearMisses(nearMisses, set, language), voiceCount, withFlite,
                                            leastShare, std::max<size_t>(jobs, 1));
        return isSound ? 0 : 1;
    }
    if (!probe.empty()) {
        HearProbe(hearing, language.empty() ? "en" : language, probe, known);
    } else if (files.empty()) {
        HearScript(hearing,
                   language.empty() ? std::vector<std::string>(std::begin(Line::LANGUAGES), std::end(Line::LANGUAGES))
                                    : std::vector{language},
                   voiceCount, std::max<size_t>(jobs, 1));
    } else {
        HearFiles(hearing, language.empty() ? "en" : language, turn, files);
    }
    hearing.PrintTable();
}
