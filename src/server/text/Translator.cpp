/*
 * Builds a table of the script's lines in the constructor, then translates by looking texts up in
 * it. A text is tried whole, then sentence by sentence, and a sentence that is not found goes word
 * by word through the glossary. The table is filled only during construction and merely read
 * afterwards.
 */
#include "server/text/Translator.h"

#include "engine/core/Strings.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

/// The glossary holds expressions such as "por favor".
constexpr size_t LONGEST_EXPRESSION = 3;

/// The form of the same person and number, or else the dictionary form.
const std::string& MatchingForm(const Glossary::Word& word, const std::string& language) {
    // A name stays as it was written, in the source language.
    if (word.entry.category == WordCategory::ProperNoun) return word.form.text;
    for (const Glossary::Form& form : word.entry.FormsIn(language)) {
        if (form.person == word.form.person && form.isPlural == word.form.isPlural) return form.text;
    }
    return word.DictionaryForm(language);
}

}  // namespace

Translator::Translator(const Content& content) : _content(content) {
    // Missions come before phrases because Learn keeps the first line for a given key: where both
    // have the same words, the mission's translation wins.
    for (const Mission& mission : content.missions) {
        for (const Line& line : {mission.name, mission.description, mission.closing}) Learn(line);
        if (mission.invitation) Learn(*mission.invitation);
        for (const Mission::Turn& turn : mission.turns) {
            LearnWithNames(turn.say);
            for (const Line& answer : turn.answers) Learn(answer);
        }
    }
    for (const auto& [kind, lines] : content.phrases) {
        for (const Line& line : lines) Learn(line);
    }
}

std::string Translator::Translate(const std::string& text, const std::string& from, const std::string& to) const {
    if (from == to) return text;
    // Compared by folded words, so case and marks don't matter; the answer has the stored line's
    // own marks.
    if (const Line* line = Recall(text, from)) return line->In(to);

    auto sentences = Tokenizer::Sentences(text);
    for (std::string& sentence : sentences) {
        const Line* line = Recall(sentence, from);
        sentence = line ? line->In(to) : WordByWord(sentence, from, to);
    }
    return Strings::Join(sentences, " ");
}

void Translator::Learn(const Line& line) {
    std::vector<Line> sentences;
    for (const auto& [language, text] : line.texts) {
        _lines.try_emplace({language, Tokenizer::Words(text)}, line);
        const auto pieces = Tokenizer::Sentences(text);
        sentences.resize(std::max(sentences.size(), pieces.size()));
        for (size_t index = 0; index < pieces.size(); ++index) sentences[index].texts[language] = pieces[index];
    }
    // Pieces fill from the front, so the last sentence has the fewest languages. Two sentences in
    // Spanish but three in English leave the third with English alone, 1 < 2, and the pieces can't
    // be paired. The size test comes first, as back needs an entry.
    if (sentences.size() < 2 || sentences.back().texts.size() < line.texts.size()) return;
    for (const Line& sentence : sentences) Learn(sentence);
}

void Translator::LearnWithNames(const Line& line) {
    // Only the English text decides whether there is a name to fill in. Each character then gets a
    // line of their own, replaced in all languages.
    if (!Strings::Contains(line.In("en"), Mission::NAME_PLACEHOLDER)) return Learn(line);
    for (const Character& character : _content.characters) {
        Line named = line;
        for (auto& [language, text] : named.texts)
            text = Strings::Replace(text, Mission::NAME_PLACEHOLDER, character.name);
        Learn(named);
    }
}

const Line* Translator::Recall(const std::string& text, const std::string& language) const {
    const auto line = _lines.find({language, Tokenizer::Words(text)});
    return line == _lines.end() ? nullptr : &line->second;
}

std::string Translator::WordByWord(const std::string& text, const std::string& from, const std::string& to) const {
    std::vector<std::string> words;
    for (const Token& token : Tokenizer::Split(text)) {
        if (token.IsSpoken()) words.push_back(token.text);
    }

    std::vector<std::string> translated;
    for (auto first = words.begin(); first != words.end();) {
        // Takes the longest expression first: of "por favor señor", three words are tried, then
        // "por favor", and the next round starts at "señor". At least one word is taken, so the
        // loop ends.
        auto last = first + std::min<size_t>(LONGEST_EXPRESSION, words.end() - first);
        const auto lookUp = [&] { return _content.glossary.Find(Strings::Join({first, last}, " "), from); };
        while (last - first > 1 && !lookUp()) --last;
        const auto word = lookUp();
        // A failed lookup means the stretch has shrunk to one word, so the first is all of it.
        translated.push_back(word ? MatchingForm(*word, to) : *first);
        first = last;
    }
    return Strings::Join(translated, " ");
}

}  // namespace Velquor::Server
