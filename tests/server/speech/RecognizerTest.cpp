#include "server/speech/Recognizer.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <numbers>
#include <random>
#include <thread>

#include "engine/core/AssetFiles.h"
#include "engine/core/Strings.h"
#include "server/SpokenUpload.h"
#include "server/content/Content.h"
#include "server/conversation/CoachingEndpoints.h"
#include "server/conversation/Script.h"
#include "server/speech/Pronunciation.h"
#include "server/text/Tokenizer.h"
#include "support/TemporaryFolder.h"

namespace Velquor::Server {
namespace {

using Outcome = Recognition::Outcome;

/// Recognisers that hear one test's recordings side by side. Each keeps several threads busy for a while, and the tests
/// of the three languages run at the same time.
size_t Hearers() {
    constexpr size_t MOST = 4;
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, MOST);
}

class ServerRecognizer : public testing::Test {
protected:
    /// Spoken by each timbre in turn, or by the one given, and sent through the app's codec.
    Audio Record(const std::string& text, const std::string& language, std::string timbre = "", float rate = 1) {
        const auto timbres = Synthesizer::Timbres();
        if (timbre.empty()) timbre = timbres[_recordings++ % timbres.size()];
        const Audio audio = synthesizer.Speak(text, {.language = language, .timbre = timbre, .rate = rate}).audio;
        return Audio::FromOpusPackets(PackForUpload(audio), Recognizer::SAMPLE_RATE, 60'000).value();
    }

    struct Said {
        std::string text;
        std::vector<ExpectedLine> lines;
    };

    /// What is heard of each, on several recognisers at once. That gives what one would give, since each hears a
    /// recording as if it were its first. eSpeak's sound depends on all that it did before, so the recordings are
    /// made first, in order, to be the same on every run.
    std::vector<Recognition> HearEach(const std::vector<Said>& said, const std::string& language,
                                      bool allowsDictation = false) {
        std::vector<Audio> recordings;
        for (const Said& one : said) recordings.push_back(Record(one.text, language));
        std::vector<Recognition> heard(said.size());
        std::atomic<size_t> next = 0;
        const auto hear = [&](Recognizer& hearer) {
            for (size_t index = next++; index < said.size(); index = next++) {
                heard[index] = hearer.Recognize(recordings[index], said[index].lines, allowsDictation);
            }
        };
        std::vector<std::future<void>> helpers;
        for (size_t helper = 1; helper < Hearers(); ++helper) {
            helpers.push_back(std::async(std::launch::async, [&] {
                Recognizer own{synthesizer, content.SpokenTexts(), content.glossary.Contrasts()};
                hear(own);
            }));
        }
        hear(recognizer);
        for (std::future<void>& helper : helpers) helper.get();
        return heard;
    }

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

    /// What may be said at a turn of the mission with that key.
    std::vector<ExpectedLine> Expected(const std::string& mission, size_t step, const std::string& language) const {
        return Expected(Require(content.missions, &Mission::key, mission).turns[step], language);
    }

    const Content content = Content::Load();
    const Synthesizer synthesizer{content.glossary.Readings()};
    /// Knows the content's sentences and words, as the server's does.
    Recognizer recognizer{synthesizer, content.SpokenTexts(), content.glossary.Contrasts()};

private:
    size_t _recordings = 0;
};

class RecognitionRate : public ServerRecognizer, public testing::WithParamInterface<const char*> {};

TEST_P(RecognitionRate, AcceptedAnswersAreRecognised) {
    const std::string language = GetParam();
    std::vector<Said> answers;
    for (const Mission& mission : content.missions) {
        for (const Mission::Turn& turn : mission.turns) {
            for (const Line& answer : turn.answers) answers.push_back({answer.In(language), Expected(turn, language)});
        }
    }
    const std::vector<Recognition> heard = HearEach(answers, language);

    int spoken = 0;
    int recognised = 0;
    for (const Mission& mission : content.missions) {
        for (const Mission::Turn& turn : mission.turns) {
            const int before = recognised;
            for (const Line& answer : turn.answers) {
                const std::string& text = answer.In(language);
                const bool isHeard = heard[spoken++].text == text;
                recognised += isHeard;
                if (!isHeard) fmt::print("missed in {}: {}\n", mission.key, text);
            }
            EXPECT_GT(recognised, before) << turn.say.In("en");
        }
    }
    fmt::print("{}: {} of {} recognised\n", language, recognised, spoken);
    EXPECT_GE(recognised, 0.95 * spoken);
}

TEST_P(RecognitionRate, OtherSentencesAreMostlyRejected) {
    const std::string language = GetParam();
    std::vector<Said> others;
    for (const Mission& mission : content.missions) {
        for (const Line& other : {mission.name, mission.turns.front().say}) {
            others.push_back({other.In(language), Expected(mission.turns[2], language)});
        }
    }
    const std::vector<Recognition> heard = HearEach(others, language);
    const auto rejected = std::ranges::count(heard, Outcome::NotRecognized, &Recognition::outcome);
    fmt::print("{}: {} of {} rejected\n", language, rejected, others.size());
    EXPECT_GE(rejected, 0.75 * others.size());
}

INSTANTIATE_TEST_SUITE_P(Languages, RecognitionRate, testing::ValuesIn(Line::LANGUAGES),
                         [](const auto& info) { return info.param; });

class NearMisses : public ServerRecognizer, public testing::WithParamInterface<const char*> {};

/// Sentences whose meaning differs by a word from a line of their turn ("No, bad idea!" for "Yes, good idea!"), of
/// missions that the recogniser's measures were not chosen on, and the answers of the same turns, judged as a
/// conversation judges what was taken down. English falls back on dictation, as in a conversation. A few are still
/// taken for their line, surely, and a few of the lines are rated low; both should be none.
TEST_P(NearMisses, AreRarelyTakenForTheLineThatTheyAreNot) {
    const std::string language = GetParam();
    struct Turn {
        const Mission* mission;
        int step;
    };
    std::vector<Said> said;
    std::vector<Turn> turns;
    std::vector<Turn> answerTurns;
    std::ifstream list(AssetFiles::ProgramFolder() / "../share/velquor-tests/server/speech/near-misses.tsv");
    for (std::string row; std::getline(list, row);) {
        const auto fields = Strings::Split(row, "\t");
        if (row.starts_with('#') || fields.size() != 4 || fields[0] != "held" || fields[1] != language) continue;
        const auto colon = fields[2].find(':');
        const Mission& mission = Require(content.missions, &Mission::key, fields[2].substr(0, colon));
        const int step = std::stoi(fields[2].substr(colon + 1));
        said.push_back({fields[3], Expected(mission.turns[step], language)});
        turns.push_back({&mission, step});
        if (std::ranges::none_of(answerTurns,
                                 [&](const Turn& turn) { return turn.mission == &mission && turn.step == step; })) {
            answerTurns.push_back({&mission, step});
        }
    }
    const size_t nearMisses = said.size();
    ASSERT_GE(nearMisses, 40U);
    for (const Turn& turn : answerTurns) {
        for (const Line& answer : turn.mission->turns[turn.step].answers) {
            said.push_back({answer.In(language), Expected(turn.mission->turns[turn.step], language)});
            turns.push_back(turn);
        }
    }
    const std::vector<Recognition> heard = HearEach(said, language, language == "en");

    int perfect = 0;
    int nearPerfect = 0;
    int completing = 0;
    for (size_t index = 0; index < said.size(); ++index) {
        if (heard[index].outcome != Outcome::Recognized) continue;
        const Turn& turn = turns[index];
        const Script script(
            content,
            {.language = language, .characterId = content.characters.front().id, .missionId = turn.mission->id});
        const Fit fit = script.Judge(turn.step, heard[index].text, CoachingEndpoints::IsSure(heard[index].confidence));
        if (index < nearMisses) {
            nearPerfect += fit == Fit::Exact;
            completing += fit >= Fit::Close && turn.step + 1 == script.Goal();
            if (fit == Fit::Exact) fmt::print("{}: {} taken for {}\n", language, said[index].text, heard[index].text);
        } else {
            perfect += fit == Fit::Exact;
        }
    }
    const size_t answers = said.size() - nearMisses;
    fmt::print("{}: {} of {} near misses and {} of {} answers judged perfect; {} complete the mission\n", language,
               nearPerfect, nearMisses, perfect, answers, completing);
    EXPECT_LE(nearPerfect, 0.03 * nearMisses);
    EXPECT_LE(completing, 0.03 * nearMisses);
    EXPECT_GE(perfect, 0.8 * answers);
}

INSTANTIATE_TEST_SUITE_P(Languages, NearMisses, testing::Values("en", "es"),
                         [](const auto& info) { return info.param; });

TEST_F(ServerRecognizer, SilenceAndNoiseAreNotRecognised) {
    std::minstd_rand random;
    const auto hiss = [&] { return static_cast<double>(random() % 12000) - 6000; };
    double rumble = 0;
    const auto chord = [](double seconds) {
        double sum = 0;
        for (const double hertz : {262.0, 330.0, 392.0}) sum += 3000 * std::sin(2 * std::numbers::pi * hertz * seconds);
        return sum;
    };
    // Hiss through a band around 500 Hz, 200 Hz wide, that swells five times a second as syllables do.
    const double angle = 2 * std::numbers::pi * 500 / Recognizer::SAMPLE_RATE;
    const double width = std::sin(angle) * std::sinh(std::log(2) / 2 * 0.4 * angle / std::sin(angle));
    std::array<double, 4> band{};  // the last two inputs and outputs
    const auto bandHiss = [&](double seconds) {
        const double input = seconds > 0.3 && seconds < 1.7 ? 1.7 * hiss() : 0;
        const double output =
            (width * (input - band[1]) + 2 * std::cos(angle) * band[2] - (1 - width) * band[3]) / (1 + width);
        band = {input, band[0], output, band[2]};
        return 3 * output * (0.55 + 0.45 * std::cos(2 * std::numbers::pi * 5 * seconds));
    };
    const std::map<std::string, std::function<double(double)>> sounds = {
        {"silence", [](double) { return 0; }},
        {"hiss", [&](double) { return hiss(); }},
        {"bursts", [&](double seconds) { return std::fmod(seconds, 0.5) < 0.25 ? hiss() : 0; }},
        {"rumble", [&](double seconds) { return rumble = 0.98 * rumble + (seconds > 0.5 ? 0.2 * hiss() : 0); }},
        {"hum", [](double seconds) { return 8000 * std::sin(2 * std::numbers::pi * 120 * seconds); }},
        {"beep",
         [](double seconds) { return seconds > 1 ? 8000 * std::sin(2 * std::numbers::pi * 440 * seconds) : 0; }},
        {"chord", [&](double seconds) { return seconds > 0.3 && seconds < 1.7 ? chord(seconds) : 0; }},
        {"swelling band of hiss", bandHiss},
    };
    for (const auto& [name, sample] : sounds) {
        Audio audio{Recognizer::SAMPLE_RATE};
        while (audio.DurationMs() < 2000) {
            audio.samples.push_back(static_cast<int16_t>(sample(1.0 * audio.samples.size() / audio.sampleRate)));
        }
        const Recognition heard = recognizer.Recognize(audio, Expected(content.IntroMission().turns[0], "en"), true);
        EXPECT_NE(heard.outcome, Outcome::Recognized) << name << ": " << heard.text;
    }
    EXPECT_EQ(recognizer.Recognize({Recognizer::SAMPLE_RATE}, {}, true).outcome, Outcome::NothingHeard);
}

TEST_F(ServerRecognizer, OtherLanguagesAreNotTakenDownAsEnglish) {
    const std::vector<ExpectedLine> lines = Expected(content.IntroMission().turns[0], "en");
    struct Case {
        std::string text;
        std::string language;
        std::string timbre;
    };
    // Dictation is about as sure of the English words that it finds in some of these as in English said by the same
    // voice: the last was taken down as "The mike huckabee her.", at full confidence.
    for (const auto& [text, language, timbre] : {
             Case{"Mi hermana vive en una casa pequeña cerca del río.", "es", ""},
             Case{"القطار إلى المطار يغادر في الساعة السابعة.", "ar", ""},
             Case{"Quiero ver el museo.", "es", "Ash"},
             Case{"فيه مطبخ كبير.", "ar", "Ash"},
         }) {
        const Recognition heard = recognizer.Recognize(Record(text, language, timbre), lines, true);
        EXPECT_EQ(heard.outcome, Outcome::NotRecognized) << text << ": " << heard.text;
    }
}

TEST_F(ServerRecognizer, ALineThatAnotherCouldAsWellBeIsRatedLow) {
    const Audio audio = Record("I would like a coffee, please.", "en");
    const auto heardAmong = [&](const std::string& rival) {
        const Recognition heard =
            recognizer.Recognize(audio, {{"I would like a coffee, please.", "en"}, {rival, "en"}}, false);
        EXPECT_EQ(heard.text, "I would like a coffee, please.") << rival;
        return CoachingEndpoints::QualityOf(heard.confidence);
    };
    EXPECT_EQ(heardAmong("Where is the station?"), SpeechToTextResponseDto::ResultQuality::HighQuality);
    // The same words written otherwise are no rival; other words that sound the same tie.
    EXPECT_EQ(heardAmong("I would like a coffee please"), SpeechToTextResponseDto::ResultQuality::HighQuality);
    EXPECT_EQ(heardAmong("I wood like a coffee, please."), SpeechToTextResponseDto::ResultQuality::LowQuality);
    EXPECT_EQ(heardAmong("I would like a toffee, please."), SpeechToTextResponseDto::ResultQuality::LowQuality);

    // The same words in another language are another line, said otherwise.
    const Recognition heard = recognizer.Recognize(
        audio, {{"I would like a coffee, please.", "es"}, {"I would like a coffee, please.", "en"}}, false);
    EXPECT_EQ(heard.outcome, Outcome::Recognized);
    EXPECT_EQ(CoachingEndpoints::QualityOf(heard.confidence), SpeechToTextResponseDto::ResultQuality::HighQuality);
}

TEST_F(ServerRecognizer, ALineSaidWithAWordOfTheGlossarySwappedOrANoPutInIsNotTakenSurely) {
    struct Case {
        std::string line;
        std::string said;
        std::string language;
    };
    const Case cases[] = {
        {"Small and without sugar.", "Small and with sugar.", "en"},
        {"A table for two, please.", "A table for five, please.", "en"},
        {"Prefiero un té, gracias.", "Prefiero un café, gracias.", "es"},
        {"Quiero el pescado.", "No quiero el pescado.", "es"},
        {"The museum is open today.", "The museum is not open today.", "en"},
        {"Un billete para dos, por favor.", "Un billete para tres, por favor.", "es"},
        {"Two coffees, please.", "Four coffees, please.", "en"},
        {"Una mesa para cinco.", "Una mesa para seis.", "es"},
        {"The shop is open on Monday.", "The shop is closed on Monday.", "en"},
        {"La tienda abre el sábado.", "La tienda abre el domingo.", "es"},
        {"¿Tienes manzanas?", "¿Tienes plátanos?", "es"},
        // Another of the glossary's words of a kind; "live" is heard as the verb that eSpeak says in a line.
        {"Yes, I live in this street.", "Yes, I live in that street.", "en"},
        {"Me gusta la música clásica.", "Me gusta la música moderna.", "es"},
    };
    for (const Case& one : cases) {
        const std::vector<ExpectedLine> lines = {{one.line, one.language}};
        const Recognition line = recognizer.Recognize(Record(one.line, one.language), lines, false);
        EXPECT_EQ(line.text, one.line);
        EXPECT_TRUE(CoachingEndpoints::IsSure(line.confidence)) << one.line;
        const Recognition other = recognizer.Recognize(Record(one.said, one.language), lines, false);
        EXPECT_FALSE(other.outcome == Outcome::Recognized && CoachingEndpoints::IsSure(other.confidence))
            << one.said << " taken for " << other.text << " at " << other.confidence;
    }
}

TEST_F(ServerRecognizer, ALineTurnedByItsStructureIsNotTakenSurely) {
    struct Case {
        std::string mission;
        int step;
        std::string line;
        std::string said;
        std::string language;
    };
    const Case cases[] = {
        // A statement asked, and a question stated.
        {"dinner", 1, "I would like the fish.", "Would you like the fish?", "en"},
        {"groceries", 0, "Where are the oranges?", "Here are the oranges.", "en"},
        {"first-day", 2, "¿Dónde está la cocina?", "Aquí está la cocina.", "es"},
        {"groceries", 0, "Do you have apples?", "You have apples.", "en"},
        {"directions", 2, "The tree on the corner?", "The tree is on the corner.", "en"},
        // A word put in, or left out, or one that turns the meaning in an adverb's place.
        {"intro", 3, "Maybe another day.", "Never another day.", "en"},
        {"hobbies", 2, "Solo en casa.", "Solo en tu casa.", "es"},
        {"hobbies", 2, "Only at home.", "Not at home.", "en"},
        {"free-talk", 3, "Todavía no lo sé.", "Todavía lo sé.", "es"},
        // Another number or quantity.
        {"groceries", 1, "I need five.", "I need ten.", "en"},
        {"see-a-doctor", 2, "Sí, un poco.", "Sí, mucho.", "es"},
        // Another person, with the verb that follows.
        {"see-a-doctor", 0, "I have a cough.", "You have a cough.", "en"},
        {"see-a-doctor", 0, "Me duele la cabeza.", "Te duele la cabeza.", "es"},
        {"see-a-doctor", 0, "Tengo tos.", "Tiene tos.", "es"},
        {"first-day", 3, "Prefiero un té, gracias.", "Prefieres un té, gracias.", "es"},
        // A word of degree put in.
        {"workout", 3, "Sí, pero despacio.", "Sí, pero muy despacio.", "es"},
        // Another weather.
        {"weather", 1, "It's always sunny.", "It's always rainy.", "en"},
        // A word put in before an article, and an adjective of a kind in another's place before a noun.
        {"order-coffee", 2, "A chocolate cake, please.", "Half a chocolate cake, please.", "en"},
        {"groceries", 3, "Yes, a big bag.", "Yes, a red bag.", "en"},
    };
    for (const Case& one : cases) {
        const std::vector<ExpectedLine> lines = Expected(one.mission, one.step, one.language);
        const Recognition other = recognizer.Recognize(Record(one.said, one.language), lines, false);
        EXPECT_FALSE(other.outcome == Outcome::Recognized && other.text == one.line &&
                     CoachingEndpoints::IsSure(other.confidence))
            << one.said << " taken for " << other.text << " at " << other.confidence;
    }
}

TEST_F(ServerRecognizer, ALongLineWithAWordLeftOutIsMostlyNotTakenSurely) {
    // The line without the word leads the line by less than the limit a frame, since the words that agree share out
    // its lead; but the line's word, squeezed into its shortest time, misfits there far more than the line does as a
    // whole. Each is said by every voice in turn, and so is the line.
    struct Case {
        std::string mission;
        int step;
        std::string said;
        std::string line;
        std::string language;
        bool withLine;
    };
    const Case cases[] = {
        {"first-day", 3, "Prefiero un, gracias.", "Prefiero un té, gracias.", "es", true},
        {"see-a-doctor", 3, "¿Puedo trabajar en casa?", "Sí, puedo trabajar en casa.", "es", false},
        {"first-day", 3, "I prefer, thank you.", "I prefer tea, thank you.", "en", true},
        {"intro", 3, "Maybe another.", "Maybe another day.", "en", false},
    };
    const size_t voices = Synthesizer::Timbres().size();
    int nearMissesTaken = 0;
    int nearMisses = 0;
    int linesTaken = 0;
    int lines = 0;
    for (const Case& one : cases) {
        const std::vector<ExpectedLine> expected = Expected(one.mission, one.step, one.language);
        std::vector<Said> said(voices, Said{one.said, expected});
        if (one.withLine) said.insert(said.end(), voices, Said{one.line, expected});
        const std::vector<Recognition> heard = HearEach(said, one.language);
        for (size_t index = 0; index < heard.size(); ++index) {
            const bool isTaken = heard[index].outcome == Outcome::Recognized && heard[index].text == one.line &&
                                 CoachingEndpoints::IsSure(heard[index].confidence);
            (index < voices ? nearMissesTaken : linesTaken) += isTaken;
            ++(index < voices ? nearMisses : lines);
        }
    }
    // Taken surely 20 times of 44 when only the lead a frame was weighed, and 16 times since; the lines every time.
    EXPECT_LE(nearMissesTaken, 18) << "of " << nearMisses;
    EXPECT_GE(linesTaken, lines - 1) << "of " << lines;
}

TEST_F(ServerRecognizer, AnEnglishRivalThatFitsFarBetterWhereItDiffersIsNotTakenSurely) {
    // Other words in the place of a few of the line's share their lead out over a long line: "It is far from here."
    // leads "Is it far from here?" by less than the limit a frame, but by far more over the frames where the two
    // differ. The lines themselves are still taken surely.
    struct Case {
        std::string mission;
        int step;
        std::string line;
        std::string said;
    };
    const Case cases[] = {
        {"directions", 1, "Is it far from here?", "It is far from here."},
        {"intro", 1, "Yes, it's my first day.", "Yes, it's my third day."},
        {"first-day", 2, "I need a computer.", "I needed a computer."},
    };
    for (const Case& one : cases) {
        const std::vector<ExpectedLine> lines = Expected(one.mission, one.step, "en");
        const Recognition line = recognizer.Recognize(Record(one.line, "en", "Ash"), lines, false);
        EXPECT_EQ(line.text, one.line);
        EXPECT_TRUE(CoachingEndpoints::IsSure(line.confidence)) << one.line << " at " << line.confidence;
        const Recognition other = recognizer.Recognize(Record(one.said, "en", "Ash"), lines, false);
        ASSERT_TRUE(other.choice);
        EXPECT_FALSE(other.outcome == Outcome::Recognized && other.text == one.line &&
                     CoachingEndpoints::IsSure(other.confidence))
            << one.said << " taken for " << other.text << " at " << other.confidence << ", leading by "
            << other.choice->leadOverSwapped << " (" << other.choice->overSwapped.difference << " over "
            << other.choice->overSwapped.frames << " frames)";
    }
}

TEST_F(ServerRecognizer, ShortWordsAreHeardAsTheyAreSaidWithinTheLine) {
    // Said alone, "a" is the letter's name and "for" keeps its full vowel: heard so, these lines fitted badly and were
    // refused, since the line with such a word changed explained the sound clearly better.
    struct Case {
        std::string mission;
        int step;
        std::string line;
        std::string timbre;
    };
    const Case cases[] = {
        {"see-a-doctor", 1, "For a week.", "Ash"},
        {"see-a-doctor", 1, "For a week.", "Hazel"},
        {"dinner", 1, "A soup and a salad.", "Ash"},
    };
    for (const Case& one : cases) {
        const Recognition heard =
            recognizer.Recognize(Record(one.line, "en", one.timbre), Expected(one.mission, one.step, "en"), false);
        EXPECT_EQ(heard.text, one.line) << one.timbre;
        EXPECT_TRUE(CoachingEndpoints::IsSure(heard.confidence))
            << one.line << " by " << one.timbre << " at " << heard.confidence;
    }
}

TEST_F(ServerRecognizer, AShortWayToAskForHelpIsHeardAsTheHelpCardsLine) {
    // Before they were among the shorter forms, the last two were refused in Spanish and dictated in English, in
    // nearly every voice and turn.
    const std::tuple<std::string, std::string, std::string> asked[] = {
        {"No entiendo.", "es", "Perdona, no entiendo."},
        {"I don't understand.", "en", "Sorry, I don't understand."},
        {"Más despacio, por favor.", "es", "¿Puedes repetir, por favor?"},
        {"Again, please.", "en", "Can you repeat that, please?"},
    };
    for (const auto& [text, language, card] : asked) {
        const Recognition heard = recognizer.Recognize(
            Record(text, language), Expected(content.IntroMission().turns[0], language), language == "en");
        EXPECT_EQ(heard.text, card) << text;
    }
}

TEST_F(ServerRecognizer, ASentenceAWordFromTheNextBestLineIsMostlyNotTakenSurelyForTheBest) {
    // "Sí, busco la estación." is a line of this turn too. Said by each voice, the sentence is nearer the first line;
    // by five of them it was taken for it surely while only that line was heard with a word swapped.
    const std::vector<ExpectedLine> lines = Expected("directions", 0, "es");
    int surely = 0;
    for (size_t voice = 0; voice < Synthesizer::Timbres().size(); ++voice) {
        const Recognition heard = recognizer.Recognize(Record("No, busco la estación.", "es"), lines, false);
        surely += heard.outcome == Outcome::Recognized && CoachingEndpoints::IsSure(heard.confidence);
    }
    EXPECT_LE(surely, 1);
}

TEST_F(ServerRecognizer, ALineThatAnotherKnownSentenceExplainsBetterIsRatedLow) {
    const std::vector<ExpectedLine> lines = Expected("order-coffee", 0, "ar");
    const auto heard = [&](const std::string& text) { return recognizer.Recognize(Record(text, "ar"), lines, false); };

    // The answer to another mission's question, which shares two of its three words with this line.
    const Recognition other = heard("نعم، بالحليب، من فضلك.");
    EXPECT_EQ(other.text, "قهوة بالحليب، من فضلك.");
    EXPECT_EQ(CoachingEndpoints::QualityOf(other.confidence), SpeechToTextResponseDto::ResultQuality::LowQuality);

    const Recognition line = heard("قهوة بالحليب، من فضلك.");
    EXPECT_EQ(line.text, "قهوة بالحليب، من فضلك.");
    EXPECT_EQ(CoachingEndpoints::QualityOf(line.confidence), SpeechToTextResponseDto::ResultQuality::HighQuality);
}

/// Two English lines, with others that sound like them, a word that may be swapped and one that may be put in.
struct Choosing {
    static Decoder::Line LineOf(const std::string& text) {
        Decoder::Line line;
        for (const std::string& word : Tokenizer::Words(text)) line.push_back(Pronunciation::Of(word, "en"));
        return line;
    }

    /// Each figure of the choice.
    auto Figures(Decoder& chooser, const Audio& sound) const {
        const auto choice = chooser.Choose(sound.samples, lines, known, swaps, insertions);
        EXPECT_TRUE(choice);
        return choice ? std::tuple(choice->line, choice->misfit, choice->lead, choice->leadOverOthers,
                                   choice->leadOverSwapped, choice->leadOverChanged, choice->warp)
                      : std::tuple(SIZE_MAX, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    }

    const std::vector<Decoder::Line> lines = {LineOf("A chocolate cake, please."), LineOf("A cup of tea, please.")};
    const std::vector<Decoder::Line> known = {LineOf("A chocolate cake, thanks."), LineOf("A cup of coffee, please.")};
    // "Cake" may be heard as "pie", and a "not" anywhere.
    const std::vector<Decoder::Edits> swaps = {{{.first = 2, .last = 3, .ways = Pronunciation::Of("pie", "en")}}, {}};
    const std::set<std::string> insertions = Pronunciation::Of("not", "en");
};

TEST_F(ServerRecognizer, EachRecordingIsHeardOnItsOwn) {
    const Choosing choosing;
    const auto& [lines, known, swaps, insertions] =
        std::tie(choosing.lines, choosing.known, choosing.swaps, choosing.insertions);
    const Audio line = Record("A chocolate cake, please.", "en");
    Audio hiss{Recognizer::SAMPLE_RATE};
    std::minstd_rand random;
    hiss.samples.resize(Recognizer::SAMPLE_RATE);
    for (int16_t& sample : hiss.samples) sample = static_cast<int16_t>(static_cast<int>(random() % 16000) - 8000);
    const Audio others[] = {Record("القطار إلى المطار يغادر في الساعة السابعة.", "ar"), hiss,
                            Record("A cup of tea, please.", "en")};

    // The decoders are kept from one recording to the next; each figure of a recording comes out the same when it is
    // heard again at once, and after others.
    Decoder chooser(Decoder::Purpose::Choosing);
    const auto figures = [&](const Audio& sound) { return choosing.Figures(chooser, sound); };
    const auto chosen = figures(line);
    EXPECT_EQ(figures(line), chosen);
    for (const Audio& other : others) chooser.Choose(other.samples, lines, known, swaps, insertions);
    EXPECT_EQ(figures(line), chosen);

    Decoder dictation(Decoder::Purpose::Dictating);
    const Decoder::Dictation dictated = dictation.Dictate(line.samples);
    for (const Audio& other : others) dictation.Dictate(other.samples);
    const Decoder::Dictation dictatedAgain = dictation.Dictate(line.samples);
    EXPECT_EQ(dictatedAgain.text, dictated.text);
    EXPECT_EQ(dictatedAgain.posterior, dictated.posterior);
}

TEST_F(ServerRecognizer, ScoresSharedBetweenTheSearchesGiveTheFiguresOfSearchesThatHearTheSoundThemselves) {
    // Without a temporary folder the scores cannot be shared, and each search works them out from the sound.
    const char* temporary = std::getenv("TMPDIR");
    const std::string kept = temporary ? temporary : "";
    setenv("TMPDIR", (std::filesystem::temp_directory_path() / "velquor-no-such-folder").c_str(), 1);
    Decoder hearing(Decoder::Purpose::Choosing);
    if (temporary) {
        setenv("TMPDIR", kept.c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
    Decoder sharing(Decoder::Purpose::Choosing);

    // One of each line, and one with a word swapped, each with figures of its own.
    const Choosing choosing;
    for (const char* said : {"A cup of tea, please.", "A chocolate pie, please.", "A chocolate cake, please."}) {
        SCOPED_TRACE(said);
        const Audio sound = Record(said, "en");
        EXPECT_EQ(choosing.Figures(sharing, sound), choosing.Figures(hearing, sound));
    }
}

TEST_F(ServerRecognizer, ARivalLessLikelyToBeMeantMustLeadTheLineByItsCostMore) {
    // "Pie" said for "cake", with the swap free and at a cost for each frame of speech: the rival's lead over the line,
    // the line's score less its own for each frame, counts the cost, whether the line's swapped words are searched
    // alone or with those of the next best line, "A cup of tea, please.", where "coffee" may stand for "tea".
    Choosing choosing;
    Decoder chooser(Decoder::Purpose::Choosing);
    const Audio said = Record("A chocolate pie, please.", "en", "Ash");
    for (const bool isNextSwapped : {false, true}) {
        SCOPED_TRACE(isNextSwapped);
        const auto heardAt = [&](float cost) {
            auto swaps = choosing.swaps;
            swaps.front().front().cost = cost;
            if (isNextSwapped) swaps.back() = {{.first = 3, .last = 4, .ways = Pronunciation::Of("coffee", "en")}};
            const auto choice =
                chooser.Choose(said.samples, choosing.lines, choosing.known, swaps, choosing.insertions);
            EXPECT_TRUE(choice);
            return choice.value_or(Decoder::Choice{});
        };
        const Decoder::Choice free = heardAt(0);
        ASSERT_EQ(free.line, 0u);
        ASSERT_THAT(free.overSwapped.words, testing::Contains("P_AY"));
        ASSERT_LT(free.leadOverSwapped, -4);
        for (const float cost : {1.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(cost);
            const Decoder::Choice costly = heardAt(cost);
            EXPECT_EQ(costly.overSwapped.words, free.overSwapped.words);
            EXPECT_NEAR(costly.leadOverSwapped, free.leadOverSwapped + cost, 1.0f / static_cast<float>(free.frames));
            EXPECT_EQ(std::tuple(costly.misfit, costly.lead, costly.leadOverOthers, costly.leadOverChanged),
                      std::tuple(free.misfit, free.lead, free.leadOverOthers, free.leadOverChanged));
        }
    }
}

TEST_F(ServerRecognizer, ARecordingIsJudgedTheSameWhateverWasHeardBefore) {
    // A turn's line in a conversation, heard by the server's recogniser with all that it searches: twice in a row, and
    // after the other answers of the turn and a sentence of another language.
    const std::vector<ExpectedLine> lines = Expected("weather", 2, "es");
    const Audio said = synthesizer.Speak("Me gusta el verano.", {"es", "Ash"}).audio;
    const Audio line = Audio::FromOpusPackets(PackForUpload(said), Recognizer::SAMPLE_RATE, 60'000).value();
    const auto verdict = [&](const Audio& sound) {
        const Recognition heard = recognizer.Recognize(sound, lines, false);
        return std::tuple(heard.outcome, heard.text, heard.confidence, heard.startMs, heard.durationMs);
    };
    const auto first = verdict(line);
    EXPECT_EQ(std::get<Outcome>(first), Outcome::Recognized);
    EXPECT_EQ(verdict(line), first);
    for (const char* other : {"Prefiero el invierno.", "La primavera, por las flores."}) verdict(Record(other, "es"));
    recognizer.Recognize(Record("I would like a coffee, please.", "en"), lines, true);
    EXPECT_EQ(verdict(line), first);
}

TEST_F(ServerRecognizer, AVoiceThatTheModelFitsBadlyIsHeardWithItsFrequenciesScaled) {
    // The fast voice's lines fit the model badly as they are, and better with the recording's frequencies scaled. Each
    // is judged the same when heard again.
    const std::pair<size_t, const char*> said[] = {{0, "Muy bien, ¿y tú?"},         {0, "Hola, mucho gusto."},
                                                   {1, "Sí, es mi primer día."},    {1, "Sí, vivo en esta calle."},
                                                   {2, "La ciudad es muy grande."}, {2, "Todavía no lo sé."}};
    int scaled = 0;
    for (const auto& [turn, text] : said) {
        SCOPED_TRACE(text);
        const std::vector<ExpectedLine> lines = Expected("intro", turn, "es");
        const Audio recording = Record(text, "es", "Flint", 1.25f);
        const Recognition heard = recognizer.Recognize(recording, lines, false);
        ASSERT_TRUE(heard.choice);
        EXPECT_EQ(heard.text, text);
        EXPECT_LE(heard.choice->warp, 1);
        scaled += heard.choice->warp < 1;
        const Recognition again = recognizer.Recognize(recording, lines, false);
        ASSERT_TRUE(again.choice);
        EXPECT_EQ(std::tuple(again.choice->warp, again.choice->misfit, again.confidence),
                  std::tuple(heard.choice->warp, heard.choice->misfit, heard.confidence));
    }
    EXPECT_GE(scaled, 2);

    // A voice that the model fits is heard as it is.
    const Recognition plain =
        recognizer.Recognize(Record(said[2].second, "es", "Ash"), Expected("intro", said[2].first, "es"), false);
    ASSERT_TRUE(plain.choice);
    EXPECT_EQ(plain.choice->warp, 1);
}

TEST_F(ServerRecognizer, ALineSaidHastilyIsStillTakenSurely) {
    // The line with a word changed explains the sound better, but only as the same word said lightly: the slow
    // voice's "for" as a lone "TH", Ash's "la" before "reunión" as "AA" (the line's "L AH").
    struct Case {
        std::string mission;
        size_t turn;
        std::string text;
        std::string language;
        std::string timbre;
        float rate;
    };
    const Case cases[] = {
        {"see-a-doctor", 1, "For a week.", "en", "Amber", 0.8f},
        {"first-day", 2, "¿Cuándo es la reunión?", "es", "Ash", 1},
    };
    for (const Case& one : cases) {
        const Recognition heard = recognizer.Recognize(Record(one.text, one.language, one.timbre, one.rate),
                                                       Expected(one.mission, one.turn, one.language), false);
        ASSERT_TRUE(heard.choice) << one.text;
        EXPECT_TRUE(heard.choice->overChanged.isReduced) << one.text;
        EXPECT_EQ(heard.text, one.text);
        EXPECT_TRUE(CoachingEndpoints::IsSure(heard.confidence)) << one.text << ": " << heard.confidence;
    }
}

TEST_F(ServerRecognizer, AnObjectPronounBeforeItsVerbIsNoRivalAsAnotherFormOfAPronoun) {
    // "Mí gusta viajar." makes no sentence, and it fitted the slow voice's "Me gusta viajar." by 5 more than the line.
    const Recognition heard =
        recognizer.Recognize(Record("Me gusta viajar.", "es", "Amber", 0.8f), Expected("free-talk", 1, "es"), false);
    EXPECT_EQ(heard.text, "Me gusta viajar.");
    EXPECT_TRUE(CoachingEndpoints::IsSure(heard.confidence)) << heard.confidence;
}

TEST_F(ServerRecognizer, WhatNoSentenceWouldSayThereCastsNoDoubtOnTheLine) {
    // The fast voice's "here" was heard as "too" put in its place ("I'm too on vacation."), which no sentence says;
    // Birch's "of everything" with an "M" between the two words, as if a word were put in there.
    struct Case {
        std::string mission;
        std::string line;
        std::string timbre;
        float rate;
    };
    const Case cases[] = {
        {"intro", "I'm here on vacation.", "Flint", 1.25f},
        {"hobbies", "A little of everything.", "Birch", 1},
    };
    const auto turnOf = [&](const Mission& mission, const std::string& line) -> const Mission::Turn& {
        return *std::ranges::find_if(mission.turns, [&](const Mission::Turn& turn) {
            return std::ranges::any_of(turn.answers, [&](const Line& answer) { return answer.In("en") == line; });
        });
    };
    for (const Case& one : cases) {
        const Mission& mission = Require(content.missions, &Mission::key, one.mission);
        const Recognition heard = recognizer.Recognize(Record(one.line, "en", one.timbre, one.rate),
                                                       Expected(turnOf(mission, one.line), "en"), false);
        EXPECT_EQ(heard.text, one.line) << one.timbre;
        EXPECT_TRUE(CoachingEndpoints::IsSure(heard.confidence))
            << one.line << " by " << one.timbre << " at " << heard.confidence;
    }
    // "Two museums" still sounds as "too" put in before the noun, and is not taken for the line.
    const Mission& sightseeing = Require(content.missions, &Mission::key, std::string("sightseeing"));
    const Recognition twice =
        recognizer.Recognize(Record("I want to see two museums.", "en", "Ash"),
                             Expected(turnOf(sightseeing, "I want to see the museum."), "en"), false);
    EXPECT_FALSE(twice.outcome == Outcome::Recognized && CoachingEndpoints::IsSure(twice.confidence))
        << twice.text << " at " << twice.confidence;
}

TEST_F(ServerRecognizer, APreparedRecogniserJudgesAsOneThatLoadsWhenFirstAsked) {
    // Prepared while a recording is heard, and after it.
    const std::vector<ExpectedLine> lines = Expected("weather", 2, "es");
    const Audio said = synthesizer.Speak("Me gusta el verano.", {"es", "Ash"}).audio;
    const Audio line = Audio::FromOpusPackets(PackForUpload(said), Recognizer::SAMPLE_RATE, 60'000).value();
    const auto verdict = [&](Recognizer& hearer) {
        const Recognition heard = hearer.Recognize(line, lines, false);
        return std::tuple(heard.outcome, heard.text, heard.confidence);
    };
    const auto expected = verdict(recognizer);
    ASSERT_EQ(std::get<Outcome>(expected), Outcome::Recognized);
    Recognizer prepared{synthesizer, content.SpokenTexts(), content.glossary.Contrasts()};
    auto preparing = std::async(std::launch::async, [&] { prepared.Prepare(); });
    EXPECT_EQ(verdict(prepared), expected);
    preparing.get();
    EXPECT_EQ(verdict(prepared), expected);
}

/// English said by one of Flite's voices, which are made from recordings of people, through the app's codec.
Audio SaidByPerson(const std::string& text) {
    const TemporaryFolder folder;
    const std::string command = fmt::format("flite -voice rms -t '{}' -o '{}'", text, (folder / "said.wav").string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Cannot run flite");
    std::ifstream stream(folder / "said.wav", std::ios::binary);
    const std::string wave{std::istreambuf_iterator<char>(stream), {}};
    // Its header is the plain one: 16 kHz, 16-bit mono samples after the "data" chunk's name and size.
    const size_t data = wave.find("data");
    if (data == std::string::npos) throw std::runtime_error("No sound from flite");
    const Audio said = Audio::FromPcm(std::string_view(wave).substr(data + 8), Recognizer::SAMPLE_RATE);
    return Audio::FromOpusPackets(PackForUpload(said), Recognizer::SAMPLE_RATE, 60'000).value();
}

TEST_F(ServerRecognizer, EnglishThatIsNoneOfTheLinesIsDictated) {
    const Audio audio = SaidByPerson("One, two, three, four.");
    const std::vector<ExpectedLine> lines = {{"A chocolate cake, please.", "en"}};
    EXPECT_EQ(recognizer.Recognize(audio, lines, false).outcome, Outcome::NotRecognized);

    const Recognition heard = recognizer.Recognize(audio, lines, true);
    EXPECT_EQ(heard.outcome, Outcome::Recognized);
    EXPECT_THAT(heard.text, testing::HasSubstr("three four"));

    // A synthetic voice's English is taken down too, though the words are not all right.
    EXPECT_EQ(recognizer.Recognize(Record("I would like a coffee", "en", "Ash"), lines, true).outcome,
              Outcome::Recognized);
}

}  // namespace
}  // namespace Velquor::Server
