#include "server/speech/Recognizer.h"

#include <future>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "server/Heaps.h"
#include "server/speech/Pronunciation.h"
#include "server/speech/VoiceActivity.h"

namespace Velquor::Server {
namespace {

constexpr int MARGIN_MS = 200;
/// Fitting lines takes time and memory that grow faster than the sound does.
constexpr size_t LONGEST_LINE_SAMPLES = 15 * Recognizer::SAMPLE_RATE;
constexpr float LOWEST_CONFIDENCE = 0.6f;
/// The misfits at which confidence is full, and at which a line is rejected. Measured: the right line gives about
/// 0 in a native voice and 10 to 20 in a synthetic one; a wrong line gives about 45 in either.
constexpr float PERFECT_MISFIT = 8;
constexpr float WORST_MISFIT = 31;
/// In English and Spanish, whose lines are also heard against themselves said otherwise, confidence is full up to a
/// larger misfit: the slow and fast voices fit their own lines less well, and Spanish comes through an English model.
/// Measured through the app's codec, with the five voices saying every answer: the right line misfits by medians of 3
/// to 15 in English and 11 to 21 in Spanish, by voice, the most in the fast one, and sentences of the content said
/// against a turn that they do not answer by 32 or more. Worked out from each recording's figures, once recordings
/// that fit badly were heard scaled (with the clear lead and the doubt over a changed word below as they are now):
/// at 16, 716 of the 780 English answers and 682 of the Spanish are judged perfect; at 18, 717 and 696; at 20, 719
/// and 700; at 22, 721 and 704; at 24, 721 and 708. Of the near misses of `tune2` and `kinds` in one voice, 18 and 26
/// are judged perfect at each (of 384 in each language), and none of those sentences is taken for a line.
constexpr float PERFECT_MISFIT_WORD_BY_WORD = 22;

/// Dictation tells English from other languages by how sure it is of the words that it heard (their posterior) and by
/// how much likelier the phones heard are in English than in the likeliest other language of the content, weighed
/// together. Below the first sureness, nothing is taken down; at the second, it is fully sure. Measured through the
/// app's codec, with Ash saying every text of the content (the English ones against a turn that they do not answer):
/// of 509 in Spanish and Arabic, 16 reach 0.76, most of them short, dictated as "Really." or "Two hours."; of 32 in
/// Spanish, Arabic, French and German in other eSpeak voices, none; of 269 in English, 192; and of 24 English ones in
/// voices made from people's, 20. By the posterior alone, 0.45 takes down 75 of the 541 foreign ones, 196 of the 269
/// and 22 of the 24; 0.62 takes down 15 (one as "The mike huckabee her." at full confidence), 126 and 17.
constexpr float WEIGHT_OF_ENGLISH_LEAD = 0.7f;
constexpr float UNSURE_DICTATION = 0.76f;
constexpr float SURE_DICTATION = 1.2f;

/// The lead over the next best way at which confidence is full. Measured: a line heard right leads by at least 4 in
/// English and 6 in Spanish, with medians of 30 to 36, and in Arabic by as little as 2 (median 22); the wrong lines
/// taken, scripted or off-script Arabic, led by 2.6 to 3.7, and so are rated low, the last at the edge of medium.
constexpr float CLEAR_LEAD = 18.5f;
/// In English and Spanish, where a sentence that explains the sound better than the line is caught by the searches of
/// the line said otherwise, a smaller lead over the turn's other lines, or none of them, is clear. Measured as the
/// misfit above: at 18.5, 720 English and 696 Spanish answers judged perfect, at 12, 721 and 704 (misfit 22, doubt as
/// before), and as many near misses at either.
constexpr float CLEAR_LEAD_WORD_BY_WORD = 12;
/// Arabic's sounds are English phones only roughly, and its lines fit worse than the misfit at which lines are
/// rejected now and then: a line that fits up to the first, but leads the turn's other lines by the second and is
/// explained better by no known sentence, is rated low instead. Measured through the app's codec: of the 156 answers
/// said by every timbre in turn, 9 misfit by 31.5 to 41, 5 of them with such a lead (8.5 to 16); of the 26 sentences
/// of the content said against a turn that they do not answer, those that misfit by 31 to 42 lead by 7.1 at most,
/// and that one with another known sentence explaining the sound better.
constexpr float ROUGH_MISFIT = 36;
constexpr float LEAD_FOR_ROUGH_FIT = 8;

/// A line that fits the sound, but that another explains as well, such as one that sounds the same, is rated low.
constexpr float TIED_CONFIDENCE = 0.61f;

/// The lead over the known sentences below which one of them is taken to have been said: one that explains the sound
/// clearly better. Measured in Arabic: of the wrong lines taken, sentences of the content said against another turn,
/// most lead by -4.9 to -29; of the lines heard right, a few lead by -0.5 to -3 (and one by -7), most in the Birch
/// voice, and would drop from medium to low at 0.
constexpr float LEAST_LEAD_OVER_KNOWN = -3;

/// The lead over the line with one of its words swapped for another of the glossary's of its kind, or with a yes, a no
/// or a not put in, below which that is taken to have been said. Measured together with the doubt over the line with a
/// word changed (below), on the 58 near misses kept for tuning, in English and Spanish, and the 114 answers of their
/// turns, each said by three voices: at -4 and -4, 3 of the 174 near misses are taken for their line surely and 328
/// of the 342 answers are, against 9 and 318 with no words swapped and the doubt at -2 (330 answers once words of one
/// phone were no longer changed). Near -4, fewer near misses are taken only as more answers are lost. Once a noun of
/// another field cost its rival (below), a tighter limit caught more near misses than it lost answers: worked out from
/// the figures of each recording (velquor-hearing --figures, the answers in five voices and every set of near misses
/// in one), with that cost at 3, at -4 1,444 of the 1,560 answers in five voices are judged perfect and 114 of the
/// 1,679 near misses, at -3.8 1,441 and 109, at -3.5 1,433 and 106 (of the answers of the near misses' turns, 311,
/// 311 and 310 of 312); without the cost, at -4, 1,426 and 110.
constexpr float LEAST_LEAD_OVER_SWAPPED = -3.8f;
/// What a rival with a noun of another field in the place of the line's costs, for each frame of speech, in the
/// searches of the swapped words: it must lead the line by that much more (-6.8 rather than -3.8) to cast doubt on it.
/// A learner who means another thing mostly names one of the same field ("té" for "café", "la carta" for "la
/// cuenta"), and plain answers in the voices that fit badly were lost to nouns of unrelated fields ("winter" heard as
/// "window", "cough" as "kilo", "mercado" as "idioma"). Measured at -4 with the five voices saying every answer
/// (velquor-hearing --language en --voices 5, and es) and every set of near misses in one voice: at 1, 728 English
/// and 706 Spanish answers of 780 are judged perfect and 112 near misses, at 2, 731, 708 and 113, at 3, 732, 712 and
/// 114, against 723, 703 and 110 without; those credited more were said with a noun of another field ("No, but I have
/// many cats." for "...many friends.", "Spring, for the birds." for "...for the flowers.").
constexpr float COST_OF_ANOTHER_FIELD = 3;

/// The lead is shared out over every frame of speech, so that a rival that says a word otherwise in a long line leads
/// the line by little, and a plain answer in a voice that the line fits badly trails its rivals by about as much. What
/// tells more of them apart is how the line fits where the two differ: a word that was left out, squeezed by the line
/// into its shortest time, misfits its frames by far more than the line does as a whole. Such a rival is taken from a
/// smaller lead. Measured with each recording's figures (velquor-hearing --figures) on the answers in five voices and
/// the near misses kept for tuning: of the 1,358 answers judged perfect in five voices and 810 of the tuning sets'
/// turns, none lead by less than -3.5 with such a misfit of more than 30; at -3.3, one does, and at -3 with 40, four.
/// Of the 33 near misses of the set written apart that were judged perfect, 5 do ("I prefer, thank you." for "I
/// prefer tea, thank you."), and none of the 17 of the tuning sets. The difference for each frame of the words that
/// differ tells them apart no better than the lead: limits that took 7 of the 33 lost 22 answers, as -3.5 on the lead
/// alone lost 20.
constexpr float LEAST_LEAD_OVER_SWAPPED_WHERE_MISFIT = -3.5f;
constexpr float MISFIT_WHERE_SWAPPED = 30;
/// In English, a rival that says other words in the place of some of the line's, or leaves some out, and explains the
/// frames where the two differ far better, is taken from a smaller lead too: "It is far from here." for "Is it far
/// from here?", "Yes, it's my third day." for "...first day.", "I needed a computer." for "I need a computer.", whose
/// few differing words share their lead out over a long line. A rival that only puts words in is not: a short word
/// squeezed into a plain answer's joins ("to", "my") fits its few frames as well. Nor in Spanish, which comes through
/// an English model: a pronoun of one phone ("te gusta" for "me gusta") leads plain answers by as much where it
/// differs. Measured with each recording's figures (velquor-hearing --figures) on the English near misses of `blind`,
/// `unseen`, `kinds` and `tune2` in one voice and the answers in five: 10 of the 73 near misses judged perfect are
/// caught and none of the 1,141 answers judged perfect is lost; the nearest answers lead by -2.93 (-11.1 where they
/// differ) and -3.61 (-8.2). With rivals that only put words in, 15 and 11; in Spanish, 5 of 52 and 13 of 881.
constexpr float LEAST_LEAD_OVER_SWAPPED_WHERE_DIFFERING = -3;
constexpr float LEAD_WHERE_DIFFERING = -9;

/// The lead over the line with a word changed or put in, below which the line was not what was said, and below which
/// it may not have been, for a line that fits as well as a synthetic voice's usually does; a line that fits less well
/// needs more. Measured on 58 sentences that differ from a line of their turn by a word (yes for no, a negation,
/// another thing) and on the answers of those turns, by two voices: below -5 lie 1 of 228 lines and 95 of 115 of
/// the others. The doubt was at -2 until swapped words caught most of what it caught, at a cost of answers. Where a
/// word was left out and the line squeezed it in, the line fits worse and is doubted less: a smaller rise for each
/// point of misfit, 0.1, would judge 723 English and 712 Spanish answers in five voices perfect against 721 and 704
/// (with the misfit and clear lead above), but take lines with a word left out surely 19 times of 44 against 16.
constexpr float LEAST_LEAD_OVER_CHANGED = -5;
constexpr float SURE_LEAD_OVER_CHANGED = -4;
constexpr float PLAIN_MISFIT = 15;
constexpr float LEAD_FOR_MISFIT = 0.2f;

/// Whether the line said otherwise, as the search of its swapped words found it, may be what was said.
bool MayBeSwapped(const Decoder::Choice& choice, bool isEnglish) {
    if (choice.leadOverSwapped < LEAST_LEAD_OVER_SWAPPED) return true;
    const Decoder::Rival& rival = choice.overSwapped;
    if (choice.leadOverSwapped < LEAST_LEAD_OVER_SWAPPED_WHERE_MISFIT && rival.lineFrames > 0 &&
        rival.lineMisfit - choice.misfit > MISFIT_WHERE_SWAPPED) {
        return true;
    }
    return isEnglish && choice.leadOverSwapped < LEAST_LEAD_OVER_SWAPPED_WHERE_DIFFERING && rival.lineFrames > 0 &&
           rival.difference / static_cast<float>(rival.frames) < LEAD_WHERE_DIFFERING;
}

bool MayBeChanged(const Decoder::Choice& choice) {
    return choice.leadOverChanged < SURE_LEAD_OVER_CHANGED + LEAD_FOR_MISFIT * (choice.misfit - PLAIN_MISFIT);
}

/// A line counts as sure as it fits the sound, and as clearly as it stands out from the next best way.
float ConfidenceOf(const Decoder::Choice& choice, bool isRough, bool isEnglish) {
    const float perfect = isRough ? PERFECT_MISFIT : PERFECT_MISFIT_WORD_BY_WORD;
    const float clear = isRough ? CLEAR_LEAD : CLEAR_LEAD_WORD_BY_WORD;
    const float share = (choice.misfit - perfect) / (WORST_MISFIT - perfect);
    const float fit = std::lerp(1.0f, LOWEST_CONFIDENCE, share);
    const bool mayBeOther =
        choice.leadOverOthers < LEAST_LEAD_OVER_KNOWN || MayBeSwapped(choice, isEnglish) || MayBeChanged(choice);
    const float clearness =
        mayBeOther ? TIED_CONFIDENCE
                   : std::max(TIED_CONFIDENCE, std::lerp(LOWEST_CONFIDENCE, 1.0f, std::min(choice.lead / clear, 1.0f)));
    return std::clamp(std::min(fit, clearness), 0.0f, 1.0f);
}

float ConfidenceOfDictation(float sureness) {
    const float share = (sureness - UNSURE_DICTATION) / (SURE_DICTATION - UNSURE_DICTATION);
    return std::clamp(std::lerp(LOWEST_CONFIDENCE, 1.0f, share), 0.0f, 1.0f);
}

/// The acoustic model was trained in rooms, and is thrown by the perfect silence of a noise gate or a synthetic voice.
std::vector<int16_t> WithRoomTone(std::span<const int16_t> sound) {
    constexpr float SHARE_OF_PEAK = 0.008f;
    constexpr float DULLNESS = 0.9f;
    const float level = SHARE_OF_PEAK * std::ranges::max(sound);
    std::minstd_rand hiss;
    std::vector<int16_t> result;
    float tone = 0;
    for (const int16_t sample : sound) {
        tone = DULLNESS * tone + level * (2 * static_cast<float>(hiss()) / static_cast<float>(hiss.max()) - 1);
        result.push_back(static_cast<int16_t>(std::clamp<float>(sample + tone, INT16_MIN, INT16_MAX)));
    }
    return result;
}

/// Decoding a recording leaves tens of megabytes free in the heaps, in pieces that the allocator would keep for good;
/// handing them back after each one keeps the server's size flat under a stream of recordings.
struct FreedMemoryHandedBack {
    ~FreedMemoryHandedBack() { Heaps::HandFreedMemoryBack(); }
};

/// Dictated words as a sentence.
std::string AsSentence(const std::string& dictated) {
    auto words = Strings::SplitWords(dictated);
    for (std::string& word : words) {
        if (word == "i" || word.starts_with("i'")) word = Strings::Capitalize(word);
    }
    return Strings::Capitalize(Strings::Join(words, " ")) + '.';
}

}  // namespace

bool Recognizer::ChecksWordByWord(std::string_view language) {
    // Arabic's sounds are English phones only roughly, so that free phones often explain one of its words better; its
    // lines were lost.
    return language == "en" || language == "es";
}

void Recognizer::Prepare() {
    // The models load on threads of their own while the sentences are pronounced, a language at a time, so that a
    // recording heard meanwhile waits for one language at most.
    {
        const std::scoped_lock lock(_mutex);
        if (!_chooser && !_loadingChooser.valid()) {
            _loadingChooser = std::async(std::launch::async, [] { return Decoder(Decoder::Purpose::Choosing); });
        }
    }
    for (const auto& entry : _knownTexts) {
        const std::scoped_lock lock(_mutex);
        KnownIn(entry.first);
    }
    for (const auto& entry : _contrastTexts) {
        const std::scoped_lock lock(_mutex);
        ContrastsIn(entry.first);
    }
    const std::scoped_lock lock(_mutex);
    Chooser();
}

void Recognizer::PrepareSoon() {
    std::call_once(_preparingOnce, [this] {
        _preparing = std::async(std::launch::async, [this] {
            try {
                Prepare();
            } catch (const std::runtime_error& error) {
                Log::Warning("{}; the recogniser will load when it is asked for", error.what());
            }
        });
    });
}

Decoder& Recognizer::Chooser() {
    if (!_chooser)
        _chooser.emplace(_loadingChooser.valid() ? _loadingChooser.get() : Decoder(Decoder::Purpose::Choosing));
    return *_chooser;
}

Recognition Recognizer::Recognize(const Audio& recording, const std::vector<ExpectedLine>& lines,
                                  bool allowsDictation) {
    const Audio audio = recording.Resampled(SAMPLE_RATE);
    const auto activity = VoiceActivity::Find(audio);
    if (!activity) return {};

    const size_t first = audio.SampleAt(std::max(0, activity->startMs - MARGIN_MS));
    const size_t last = std::min(audio.samples.size(), audio.SampleAt(activity->endMs + MARGIN_MS));
    const auto sound = WithRoomTone(std::span(audio.samples).subspan(first, last - first));

    const FreedMemoryHandedBack handedBack;
    const std::scoped_lock lock(_mutex);
    Match match = sound.size() <= LONGEST_LINE_SAMPLES ? Choose(sound, lines) : Match{};
    if (match.confidence <= LOWEST_CONFIDENCE && allowsDictation) {
        Match dictated = Dictate(sound);
        dictated.choice = std::move(match.choice);
        dictated.chosen = std::move(match.chosen);
        match = std::move(dictated);
    }

    const bool isRecognized = match.confidence > LOWEST_CONFIDENCE;
    return {.outcome = isRecognized ? Recognition::Outcome::Recognized : Recognition::Outcome::NotRecognized,
            .text = isRecognized ? match.text : "",
            .confidence = match.confidence,
            .startMs = activity->startMs,
            .durationMs = activity->endMs - activity->startMs,
            .choice = match.choice,
            .chosen = match.chosen};
}

Recognizer::Match Recognizer::Choose(std::span<const int16_t> sound, const std::vector<ExpectedLine>& lines) {
    std::vector<Decoder::Line> grammar;
    std::vector<const ExpectedLine*> sources;
    std::set<std::pair<std::string, std::vector<std::string>>> sentences;
    std::set<std::string> languages;
    std::vector<Decoder::Edits> edits;
    // A line said otherwise that is another line, such as a shorter way to ask for help, is no other sentence.
    std::set<std::vector<std::string>> texts;
    for (const ExpectedLine& line : lines) texts.insert(Tokenizer::Words(line.text));
    for (const ExpectedLine& line : lines) {
        Decoder::Edits editsOfLine;
        Decoder::Line words = Pronounce(line, ChecksWordByWord(line.language) ? &editsOfLine : nullptr, texts);
        if (words.empty()) continue;
        // Two spellings of one sentence are one line.
        if (!sentences.emplace(line.language, Tokenizer::Words(line.text)).second) continue;
        grammar.push_back(std::move(words));
        edits.push_back(std::move(editsOfLine));
        sources.push_back(&line);
        languages.insert(line.language);
    }
    // Another known sentence that sounds much like a line, when it is what was said, leaves the line rated low.
    std::vector<Decoder::Line> others;
    for (const std::string& language : languages) {
        for (const Known& known : KnownIn(language)) {
            if (!sentences.contains({language, known.words})) others.push_back(known.line);
        }
    }
    const std::set<std::string> none;
    const std::string& language = lines.empty() ? "" : lines.front().language;
    // Arabic's lines fit roughly at any scale: heard scaled, its answers were rated higher, but a sentence of the
    // content said against a turn that it does not answer was taken for a way to ask for help.
    const auto choice = Chooser().Choose(sound, grammar, others, edits,
                                         ChecksWordByWord(language) ? ContrastsIn(language).insertable : none,
                                         ChecksWordByWord(language));
    if (!choice) return {};
    Decoder::Choice chosen = *choice;
    const bool isRough = !ChecksWordByWord(sources[chosen.line]->language);
    // A line whose words the sound explains better only as those words said hastily ("for" as a lone "TH", "la" as
    // "a") was said, if loosely: no other sentence explains it better. Measured with the five voices saying every
    // answer: 722 English and 705 Spanish answers judged perfect, against 721 and 704, and not one more of the 1,679
    // near misses of every set in one voice. So was a line that the sound explains better only with a lone consonant
    // put in between two of its words after one that takes no ending ("of" and "everything" heard with an "M"
    // between them, "my" and "work" with a "G"): measured with the five voices saying every answer, 741 English
    // answers judged perfect against 738, and not one more of the English near misses of `blind`, `unseen`, `kinds`
    // and `tune2`; a consonant put in after a verb ("I watch a movie." heard with a "T" after "watch") or a vowel
    // anywhere ("I'm fine, thank you." with an "ER" after "fine") may be a word or an ending that was said.
    const ExpectedLine& source = *sources[chosen.line];
    if (isRough || chosen.overChanged.isReduced || IsJoin(chosen.overChanged, source))
        chosen.leadOverChanged = std::numeric_limits<float>::infinity();
    // A word of the line that the sound explains better as other phones was not said: the sentence means otherwise.
    if (chosen.leadOverChanged < LEAST_LEAD_OVER_CHANGED) return {.choice = chosen, .chosen = source.text};
    float confidence = ConfidenceOf(chosen, isRough, source.language == "en");
    if (isRough && confidence <= LOWEST_CONFIDENCE && chosen.misfit <= ROUGH_MISFIT &&
        chosen.lead >= LEAD_FOR_ROUGH_FIT && chosen.leadOverOthers >= 0) {
        confidence = TIED_CONFIDENCE;
    }
    return Match{source.shownAs.empty() ? source.text : source.shownAs, confidence, chosen, source.text};
}

/// Dictation finds English words in any sound, so it counts by how sure it is of them and how English the sound is.
Recognizer::Match Recognizer::Dictate(std::span<const int16_t> sound) {
    if (!_dictation) _dictation.emplace(Decoder::Purpose::Dictating);
    const Decoder::Dictation dictation = _dictation->Dictate(sound);
    if (dictation.text.empty()) return {};
    const float lead = LeadOfEnglish(_dictation->Phones(sound));
    return {AsSentence(dictation.text), ConfidenceOfDictation(dictation.posterior + WEIGHT_OF_ENGLISH_LEAD * lead)};
}

Decoder::Line Recognizer::Pronounce(const ExpectedLine& line, Decoder::Edits* edits,
                                    const std::set<std::vector<std::string>>& lines) {
    const std::vector<std::string> tokens = Tokenizer::Words(line.text);
    const auto& within = SoundsWithin(tokens, line.language);
    Decoder::Line words;
    // Where each word lies among those that are said.
    std::vector<size_t> positions;
    for (size_t index = 0; index < tokens.size(); ++index) {
        positions.push_back(words.size());
        std::set<std::string> sounds = SoundsOf(tokens[index], line.language);
        if (sounds.empty()) continue;
        if (!within.empty()) sounds.insert(within[index].begin(), within[index].end());
        words.push_back(std::move(sounds));
    }
    positions.push_back(words.size());
    if (!edits) return words;

    for (const WordContrasts::Edit& edit : ContrastsIn(line.language).words.EditsOf(tokens)) {
        Decoder::Edit said{.first = positions[edit.first],
                           .last = positions[edit.last],
                           .cost = edit.isOfAnotherField ? COST_OF_ANOTHER_FIELD : 0};
        const size_t count = said.last - said.first;
        const std::set<std::string> own = WaysOf(std::span(words).subspan(said.first, count));
        for (const std::vector<std::string>& way : edit.ways) {
            std::vector<std::string> sentence(tokens.begin(), tokens.begin() + static_cast<ptrdiff_t>(edit.first));
            sentence.insert(sentence.end(), way.begin(), way.end());
            sentence.insert(sentence.end(), tokens.begin() + static_cast<ptrdiff_t>(edit.last), tokens.end());
            if (lines.contains(sentence)) continue;
            if (!way.empty()) {
                // Each word as it is said alone and within the sentence that it makes, as the line's own are; less
                // any way that sounds the same.
                const auto& wayWithin = SoundsWithin(sentence, line.language);
                std::vector<std::set<std::string>> saidWay;
                for (size_t index = 0; index < way.size(); ++index) {
                    std::set<std::string> sounds = SoundsOf(way[index], line.language);
                    if (sounds.empty()) continue;
                    if (!wayWithin.empty()) {
                        const auto& inSentence = wayWithin[edit.first + index];
                        sounds.insert(inSentence.begin(), inSentence.end());
                    }
                    saidWay.push_back(std::move(sounds));
                }
                for (const std::string& sounds : WaysOf(saidWay)) {
                    if (!own.contains(sounds)) said.ways.insert(sounds);
                }
                continue;
            }
            // A word of one phone, such as "a", left out, fits a plain answer that says it lightly about as well; and
            // a line left out whole is no line at all.
            const bool isOnePhone =
                count == 1 && std::ranges::none_of(words[said.first], [](const std::string& pronunciation) {
                    return Strings::Contains(pronunciation, " ");
                });
            if (count > 0 && count < words.size() && !isOnePhone) said.ways.insert("");
        }
        if (!said.ways.empty()) edits->push_back(std::move(said));
    }
    return words;
}

bool Recognizer::IsJoin(const Decoder::Rival& rival, const ExpectedLine& line) {
    if (line.language != "en" || rival.words.empty()) return false;
    // The line's words that are said, and whether each may take an ending: a noun, a verb, or a word that grades.
    const WordContrasts& words = ContrastsIn(line.language).words;
    const auto isIn = [](const std::vector<std::string>& list, const std::string& word) {
        return std::ranges::find(list, word) != list.end();
    };
    std::vector<bool> takesEnding;
    for (const std::string& token : Tokenizer::Words(line.text)) {
        if (SoundsOf(token, line.language).empty()) continue;
        const bool isVerb = std::ranges::any_of(words.verbs, [&](const auto& forms) {
            return std::ranges::find(forms, token, &WordContrasts::Personal::text) != forms.end();
        });
        takesEnding.push_back(isVerb || isIn(words.nouns, token) || isIn(words.graded, token) ||
                              isIn(words.attributives, token) || isIn(words.describing, token));
    }
    // Each of the rival's runs of free phones is one consonant put in between two of the line's words.
    static const std::set<std::string_view> VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                                      "EY", "IH", "IY", "OW", "OY", "UH", "UW"};
    size_t said = 0;
    bool isFree = false;
    bool hasRun = false;
    for (const std::string& word : rival.words) {
        if (!Decoder::IsFreePhone(word)) {
            ++said;
            isFree = false;
            continue;
        }
        const bool isConsonant = !VOWELS.contains(std::string_view(word).substr(1));
        if (isFree || !isConsonant || said == 0 || said > takesEnding.size() || takesEnding[said - 1]) return false;
        isFree = true;
        hasRun = true;
    }
    return hasRun && !isFree && said == takesEnding.size();
}

const std::vector<std::set<std::string>>& Recognizer::SoundsWithin(const std::vector<std::string>& words,
                                                                   const std::string& language) {
    const auto [found, isNew] = _within.try_emplace({language, words});
    if (isNew && ChecksWordByWord(language)) {
        // A word that the glossary gives another reading is said as read, alone, and its sentence is heard so.
        const bool isRead =
            std::ranges::any_of(words, [&](const std::string& word) { return _synthesizer.ReadingOf(word) != word; });
        if (!isRead) found->second = Pronunciation::WithinSentence(words, language);
    }
    return found->second;
}

const std::set<std::string>& Recognizer::SoundsOf(const std::string& word, const std::string& language) {
    const auto [found, isNew] = _sounds.try_emplace({language, word});
    if (isNew) {
        found->second = Pronunciation::Of(word, language);
        const std::string reading = _synthesizer.ReadingOf(word);
        if (reading != word) found->second.merge(Pronunciation::Of(reading, language));
        // eSpeak says an English verb alone as another word spelled alike ("live" as in "live music", "lives" as the
        // plural of "life"), and in a line as the verb, which its past ("lived") and its other persons then fit
        // better: a verb of the present sounds as it does after a subject of its person too.
        const WordContrasts::Personal* verb = nullptr;
        for (const auto& forms : _contrastTexts[language].verbs) {
            const auto form = std::ranges::find(forms, word, &WordContrasts::Personal::text);
            if (form != forms.end() && !form->isPast) verb = &*form;
        }
        if (language == "en" && verb) {
            const std::string subject = verb->person == 3 ? "he" : "I";
            for (const std::string& before : Pronunciation::Of(subject, language)) {
                for (const std::string& sounds : Pronunciation::Of(subject + ' ' + word, language)) {
                    if (sounds.starts_with(before + ' ')) found->second.insert(sounds.substr(before.size() + 1));
                }
            }
        }
    }
    return found->second;
}

std::set<std::string> Recognizer::WaysOf(std::span<const std::set<std::string>> words) {
    // Few words, of one or two ways each; beyond a handful of ways, the first few are enough.
    constexpr size_t MOST_WAYS = 8;
    std::set<std::string> ways = {""};
    for (const auto& sounds : words) {
        if (sounds.empty()) continue;
        std::set<std::string> longer;
        for (const std::string& start : ways) {
            for (const std::string& next : sounds) {
                if (longer.size() < MOST_WAYS) longer.insert(start.empty() ? next : start + ' ' + next);
            }
        }
        ways = std::move(longer);
    }
    ways.erase("");
    return ways;
}

const Recognizer::Contrasts& Recognizer::ContrastsIn(const std::string& language) {
    const auto found = _contrasts.find(language);
    if (found != _contrasts.end()) return found->second;
    Contrasts& contrasts = _contrasts[language];
    contrasts.words = _contrastTexts[language];
    for (const std::string& text : contrasts.words.insertable) {
        const auto folded = Tokenizer::Words(text);
        if (folded.size() == 1) contrasts.insertable.merge(std::set(SoundsOf(folded.front(), language)));
    }
    return contrasts;
}

float Recognizer::LeadOfEnglish(const std::vector<std::string>& phones) {
    const auto english = LikelihoodIn("en", phones);
    std::optional<float> other;
    for (const auto& [language, texts] : _knownTexts) {
        const auto likelihood = language == "en" ? std::nullopt : LikelihoodIn(language, phones);
        if (likelihood && (!other || *likelihood > *other)) other = likelihood;
    }
    return english && other ? *english - *other : 0;
}

std::optional<float> Recognizer::LikelihoodIn(const std::string& language, const std::vector<std::string>& phones) {
    auto [found, isNew] = _phonotactics.try_emplace(language);
    Phonotactics& model = found->second;
    if (isNew) {
        for (const Known& known : KnownIn(language)) {
            std::string previous = EDGE;
            // Each word as said alone, which the sureness of dictation was measured by.
            for (const std::string& word : known.words) {
                const auto& pronunciations = SoundsOf(word, language);
                if (pronunciations.empty()) continue;
                for (const std::string& phone : Strings::Split(*pronunciations.begin(), " ")) {
                    ++model.pairs[{previous, phone}];
                    ++model.firsts[previous];
                    previous = phone;
                }
            }
            ++model.pairs[{previous, EDGE}];
            ++model.firsts[previous];
        }
    }
    if (model.firsts.empty()) return std::nullopt;
    // Each phone after the one before it, made a little likely even where the texts never have it: there are the
    // model's phones and the edge.
    constexpr double UNSEEN = 0.5;
    constexpr double SYMBOLS = 40;
    double sum = 0;
    std::string previous = EDGE;
    const auto add = [&](const std::string& phone) {
        const auto pair = model.pairs.find({previous, phone});
        const auto first = model.firsts.find(previous);
        const double count = pair == model.pairs.end() ? 0 : pair->second;
        const double total = first == model.firsts.end() ? 0 : first->second;
        sum += std::log((count + UNSEEN) / (total + UNSEEN * SYMBOLS));
        previous = phone;
    };
    for (const std::string& phone : phones) add(phone);
    add(EDGE);
    return static_cast<float>(sum / static_cast<double>(phones.size() + 1));
}

const std::vector<Recognizer::Known>& Recognizer::KnownIn(const std::string& language) {
    const auto found = _known.find(language);
    if (found != _known.end()) return found->second;
    std::vector<Known>& known = _known[language];
    std::set<std::vector<std::string>> sentences;
    const auto add = [&](const std::string& text) {
        Decoder::Line line = Pronounce({text, language});
        std::vector<std::string> words = Tokenizer::Words(text);
        if (!line.empty() && sentences.insert(words).second) known.push_back({std::move(words), std::move(line)});
    };
    for (const std::string& text : _knownTexts[language]) {
        add(text);
        if (const auto parts = Tokenizer::Sentences(text); parts.size() > 1) std::ranges::for_each(parts, add);
    }
    return known;
}

}  // namespace Velquor::Server
