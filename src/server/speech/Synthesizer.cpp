/*
 * Speaks a text through eSpeak and works out when each token sounds. `Read` writes the text that
 * eSpeak gets and notes where each token begins in it; `TimeWords` matches those positions with
 * the word starts that eSpeak reports. `InsertPause` then opens gaps and moves the later words
 * along with the sound. `TimeMarks` has to come last, because it fits the punctuation into the
 * gaps that are left.
 */
#include "server/speech/Synthesizer.h"

#include "server/speech/Espeak.h"

namespace Velquor::Server {
namespace {

/// The smoothest of eSpeak's variants: five women, five men, and the coach.
const std::map<std::string, std::string> VARIANTS = {
    {"Amber", "Annie"}, {"Coral", "steph"},  {"Hazel", "f2"},      {"Ivy", "linda"}, {"Pearl", "f4"}, {"Ash", "m3"},
    {"Birch", "Andy"},  {"Cedar", "michel"}, {"Flint", "Michael"}, {"Oak", "Denis"}, {"Guide", "f5"},
};

constexpr size_t LOCALE_LENGTH = 5;
constexpr size_t LANGUAGE_LENGTH = 2;
constexpr int LEAD_IN_MS = 40;
constexpr int TAIL_MS = 220;
constexpr int FADE_MS = 4;
constexpr double PEAK = 0.85 * INT16_MAX;
/// A root mean square.
constexpr double LOUDNESS = 0.12 * INT16_MAX;
// Compared with samples after `Normalize`, so it means about the same for every timbre.
constexpr int SILENCE_LEVEL = 300;

/// What eSpeak reads, and where in it each token begins, in code points.
struct Reading {
    std::string text;
    // One entry for every token, including marks that are not passed on, so that both lists share
    // their indexes.
    std::vector<int> positions;
};

// Skips UTF-8 continuation bytes, which have the form 10xxxxxx: "é" has two bytes and counts once.
int CountCodePoints(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// Only words and the marks that shape a sentence are passed on: eSpeak would read out the names of all others.
Reading Read(const std::vector<TimedToken>& tokens, const Synthesizer& synthesizer) {
    static const std::map<std::string, std::string> MARKS = {
        {".", "."}, {",", ","}, {"!", "!"}, {"?", "?"}, {":", ","}, {";", ","},
        {"…", "."}, {"—", ","}, {"،", ","}, {"؛", ","}, {"؟", "?"},
    };
    Reading reading;
    bool followsWord = false;
    for (const TimedToken& token : tokens) {
        // The space goes in before the position is noted, so the position is that of the word's
        // first letter. "Hi, you" gives 0, 2 and 4.
        if (token.IsSpoken() && !reading.text.empty()) reading.text += ' ';
        reading.positions.push_back(CountCodePoints(reading.text));
        if (token.IsSpoken()) {
            reading.text += synthesizer.ReadingOf(token.text);
            followsWord = true;
        } else if (followsWord && MARKS.contains(token.text)) {
            // Only the first known mark after a word gets through. Where "?" and "!" follow as two
            // tokens, eSpeak sees just "?", and marks before the first word are dropped.
            reading.text += MARKS.at(token.text);
            followsWord = false;
        }
    }
    return reading;
}

/// Makes all timbres about equally loud, as far as their peaks allow.
void Normalize(Audio& audio) {
    // Both start at 1 so that silent or empty sound does not divide by zero.
    int peak = 1;
    double energy = 1;
    for (const int16_t sample : audio.samples) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    // The smaller gain wins, which keeps the peak from clipping. With a root mean square of 1966
    // and a peak of 20000, loudness asks for 2.0, but the peak allows only about 1.39.
    const double gain = std::min(PEAK / peak, LOUDNESS * std::sqrt(static_cast<double>(audio.samples.size()) / energy));
    for (int16_t& sample : audio.samples) sample = static_cast<int16_t>(sample * gain);
}

/// Narrows a stretch to its audible part.
std::pair<int, int> TrimSilence(const Audio& audio, int startMs, int endMs) {
    // Both ends are held within the sound, as a reported time may lie beyond it.
    size_t last = std::min(audio.SampleAt(endMs), audio.samples.size());
    size_t first = std::min(audio.SampleAt(startMs), last);
    while (first < last && std::abs(audio.samples[first]) < SILENCE_LEVEL) ++first;
    while (first < last && std::abs(audio.samples[last - 1]) < SILENCE_LEVEL) --last;
    // A stretch with nothing audible keeps its full length instead of shrinking to nothing.
    return first == last ? std::pair(startMs, endMs) : std::pair(audio.MsAt(first), audio.MsAt(last));
}

/// Words that are pronounced as one share their stretch by their lengths.
void Share(const std::vector<TimedToken*>& words, std::pair<int, int> stretch) {
    int total = 0;
    for (const TimedToken* word : words) total += word->end - word->start;
    int done = 0;
    for (TimedToken* word : words) {
        // Start and end come from the same running sum, so neighbours meet exactly and rounding
        // does not pile up. Words of 2 and 4 units in a stretch from 100 to 400 get 100 to 200 and
        // 200 to 400.
        word->startMs = stretch.first + (stretch.second - stretch.first) * done / total;
        done += word->end - word->start;
        word->endMs = stretch.first + (stretch.second - stretch.first) * done / total;
    }
}

void TimeWords(std::vector<TimedToken>& tokens, const Reading& reading, const Espeak::Speech& speech) {
    std::vector<TimedToken*> group;
    int groupStartMs = 0;
    for (size_t index = 0; index < tokens.size(); ++index) {
        if (!tokens[index].IsSpoken()) continue;
        const auto start = std::ranges::find(speech.words, reading.positions[index], &Espeak::WordStart::position);
        // A word opens a new group only if eSpeak reports it at a later time than the current
        // group. A word without a report, or with the same time, joins the words before it and
        // shares their stretch.
        if (!group.empty() && start != speech.words.end() && start->ms > groupStartMs) {
            Share(std::exchange(group, {}), TrimSilence(speech.audio, groupStartMs, start->ms));
            groupStartMs = start->ms;
        }
        group.push_back(&tokens[index]);
    }
    // The last group runs to the end of the sound. Without any words the group is empty, and
    // `Share` does nothing.
    Share(group, TrimSilence(speech.audio, groupStartMs, std::max(groupStartMs, speech.audio.DurationMs())));
}

/// Opens a gap in the sound before the first word that begins at or after `position` in the text.
void InsertPause(Utterance& utterance, int position, int lengthMs) {
    // Marks are left out because they have no times until `TimeMarks` runs.
    const auto follows = [&](const TimedToken& token) { return token.IsSpoken() && token.start >= position; };
    const auto next = std::ranges::find_if(utterance.tokens, follows);
    auto& samples = utterance.audio.samples;
    // Used when no word follows: the pause then goes at the end.
    size_t cut = samples.size();
    if (next != utterance.tokens.end()) cut = std::min(cut, utterance.audio.SampleAt(next->startMs));

    const int fade = static_cast<int>(utterance.audio.SampleAt(FADE_MS));
    // Fades the sound to zero on both sides of the cut, which would otherwise click.
    for (int distance = 0; distance < fade; ++distance) {
        for (const size_t index : {cut + distance, cut - distance - 1}) {
            // Also catches an index before the first sample, since the unsigned subtraction wraps
            // round to a huge value.
            if (index < samples.size()) samples[index] = static_cast<int16_t>(samples[index] * distance / fade);
        }
    }
    samples.insert(samples.begin() + cut, utterance.audio.SampleAt(lengthMs), 0);
    for (TimedToken& token : utterance.tokens) {
        if (!follows(token)) continue;
        token.startMs += lengthMs;
        token.endMs += lengthMs;
    }
}

/// Lets the first mark after a word fill the pause there, and gives every token room of its own.
void TimeMarks(Utterance& utterance) {
    auto& tokens = utterance.tokens;
    int limitMs = utterance.audio.DurationMs() - 1;
    // Runs backwards, so that `limitMs` is the start of the token that follows.
    for (size_t index = tokens.size(); index-- > 0;) {
        TimedToken& token = tokens[index];
        if (!token.IsSpoken()) {
            token.endMs = limitMs;
            // Only a mark directly after a word reaches back to that word's end. Others start with
            // no length and get theirs below.
            token.startMs = index > 0 && tokens[index - 1].IsSpoken() ? tokens[index - 1].endMs : limitMs;
        }
        token.endMs = std::min(token.endMs, limitMs);
        // Leaves at least a millisecond for each unit by moving the start back. If a comma is
        // squeezed between a word ending at 400 and one starting at 400, it takes 399 to 400, and
        // the word before it then ends at 399.
        token.startMs = std::max(0, std::min(token.startMs, token.endMs - (token.end - token.start)));
        limitMs = token.startMs;
    }
}

}  // namespace

// "es-ES-Amber" gives "es" and, from index 6, "Amber". A shorter key does not throw but leaves the
// timbre empty, which `Exists` refuses.
Voice Voice::FromKey(std::string_view key) {
    return {.language = std::string(key.substr(0, LANGUAGE_LENGTH)),
            .timbre = std::string(key.substr(std::min(key.size(), LOCALE_LENGTH + 1)))};
}

bool Voice::Exists() const {
    return Espeak::Speaks(language) && VARIANTS.contains(timbre);
}

std::vector<std::string> Synthesizer::Timbres() {
    std::vector<std::string> timbres;
    for (const auto& [timbre, variant] : VARIANTS) timbres.push_back(timbre);
    return timbres;
}

Utterance Synthesizer::Speak(std::string_view text, const Voice& voice, const Pauses& pauses) const {
    Utterance utterance;
    for (const Token& token : Tokenizer::Split(text)) utterance.tokens.push_back({token});

    const Reading reading = Read(utterance.tokens, *this);
    auto speech = Espeak::Synthesize(
        reading.text, {voice.language, VARIANTS.at(voice.timbre), voice.pitch, voice.rate, !pauses.empty()});
    // Must come before `TimeWords`, whose silence level assumes normalized sound.
    Normalize(speech.audio);
    TimeWords(utterance.tokens, reading, speech);
    utterance.audio = std::move(speech.audio);

    // Each mark needs a millisecond of its own, even in a text that has nothing else.
    const auto marks = std::ranges::count(utterance.tokens, false, &Token::IsSpoken);
    InsertPause(utterance, 0, LEAD_IN_MS + static_cast<int>(marks));
    // Positions refer to the text and not to the sound, so earlier insertions do not disturb later
    // ones. Two pauses before the same word add up.
    for (const auto& [position, lengthMs] : pauses) InsertPause(utterance, position, lengthMs);
    InsertPause(utterance, std::numeric_limits<int>::max(), TAIL_MS);
    TimeMarks(utterance);
    return utterance;
}

// A word without an entry is read as it is spelled.
std::string Synthesizer::ReadingOf(const std::string& word) const {
    const auto reading = _readings.find(Tokenizer::Fold(word));
    return reading == _readings.end() ? word : reading->second;
}

}  // namespace Velquor::Server
