#include "server/content/Glossary.h"

#include "engine/core/Strings.h"
#include "server/content/ContentFile.h"
#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

using Gender = Glossary::Form::Gender;

/// From a text such as "amigos:mp".
Glossary::Form ParseForm(std::string_view text) {
    const size_t colon = std::min(text.find(':'), text.size());
    Glossary::Form form{.text = Tokenizer::RemoveVowelMarks(text.substr(0, colon)),
                        .fullSpelling = std::string(text.substr(0, colon))};
    for (const char tag : text.substr(colon)) {
        if (tag == 'm') form.gender = Gender::Masculine;
        if (tag == 'f') form.gender = Gender::Feminine;
        if (tag == 'p') form.isPlural = true;
        if (tag >= '1' && tag <= '3') form.person = tag - '0';
    }
    return form;
}

/// Left to itself, eSpeak adds the case endings of literary Arabic, which nobody says in the street.
std::string AsSpoken(std::string spelling) {
    constexpr std::string_view FEMININE_ENDING = "ة";
    constexpr const char* NO_VOWEL = "\u0652";
    if (spelling.ends_with(FEMININE_ENDING)) {
        spelling.replace(spelling.size() - FEMININE_ENDING.size(), FEMININE_ENDING.size(), "ه");
    }
    const auto endsWith = [&](const char* ending) { return spelling.ends_with(ending); };
    const bool endsInVowel = std::ranges::any_of(std::array{"ا", "ى", "ِي", "ُو", "\u064E"}, endsWith);
    return endsInVowel ? spelling : spelling + NO_VOWEL;
}

}  // namespace

const std::vector<Glossary::Form>& Glossary::Entry::FormsIn(std::string_view language) const {
    const auto found = forms.find(language);
    return found == forms.end() ? forms.at("en") : found->second;
}

const std::string& Glossary::Word::DictionaryForm(std::string_view language) const {
    return entry.category == WordCategory::ProperNoun ? form.text : entry.FormsIn(language).front().text;
}

Glossary Glossary::Load() {
    const ContentFile file("server/glossary.xml");
    Glossary glossary;
    for (const auto group : file.Root().children()) {
        glossary._categoryNames.try_emplace(file.Choice<WordCategory>(group, group.name()), file.ReadLine(group));
        for (const auto node : group.children()) {
            Entry entry{.category = file.Choice<WordCategory>(group, group.name()),
                        .categoryName = file.ReadLine(group),
                        .definition = file.ReadLine(file.Child(node, "Means"))};
            const Line formLists = file.ReadLine(node);
            for (const auto& [language, list] : formLists.texts) {
                auto& forms = entry.forms[language];
                for (const std::string& text : Strings::Split(list, ", ")) {
                    forms.push_back(ParseForm(text));
                    glossary._index.try_emplace({language, Tokenizer::Words(forms.back().text)},
                                                Position{glossary._entries.size(), forms.size() - 1});
                }
            }
            entry.opposites = Strings::Split(node.attribute("opposite").value(), ", ", Strings::EmptyPieces::Drop);
            entry.counts = node.attribute("counts").as_bool();
            entry.isTurning = node.attribute("turning").as_bool();
            glossary._entries.push_back(std::move(entry));
        }
    }
    for (const auto group : file.Root().children()) {
        for (const auto node : group.children()) {
            for (const std::string& opposite :
                 Strings::Split(node.attribute("opposite").value(), ", ", Strings::EmptyPieces::Drop)) {
                if (!glossary._index.contains({"en", Tokenizer::Words(opposite)})) {
                    file.Fail(node, fmt::format("no word {} for the opposite", opposite));
                }
            }
        }
    }
    return glossary;
}

const Line* Glossary::CategoryName(WordCategory category) const {
    const auto found = _categoryNames.find(category);
    return found == _categoryNames.end() ? nullptr : &found->second;
}

std::optional<Glossary::Word> Glossary::Find(std::string_view text, const std::string& language) const {
    const auto found = _index.find({language, Tokenizer::Words(text)});
    if (found == _index.end()) return std::nullopt;
    const Entry& entry = _entries[found->second.entry];
    return Word{entry, entry.FormsIn(language)[found->second.form]};
}

std::map<std::string, WordContrasts> Glossary::Contrasts() const {
    // Verbs, pronouns and the like are not swapped as nouns are: their many forms would be alternatives to one another
    // too. Any noun may stand for another, but a word that qualifies one is taken for its opposites alone: any
    // adjective for any other would turn lines said well, as "good" heard as "old". A word that counts goes with the
    // numerals; pronouns and possessives go by person, and so do verbs.
    constexpr WordCategory WHOLE[] = {WordCategory::Noun, WordCategory::Numeral, WordCategory::Particle};
    constexpr WordCategory OPPOSED[] = {WordCategory::Adjective, WordCategory::Adverb, WordCategory::Preposition};
    constexpr WordCategory PERSONAL[] = {WordCategory::Pronoun, WordCategory::Determiner};
    std::map<std::string, WordContrasts> contrasts;
    std::map<std::string, std::map<WordCategory, std::vector<std::string>>> byCategory;
    std::map<std::string, std::map<WordCategory, std::vector<WordContrasts::Personal>>> byPerson;
    // The single words of an entry in each language, or all of its forms.
    const auto wordsOf = [](const Entry& entry, std::map<std::string, std::vector<std::string>>& words,
                            bool withPhrases = false) {
        for (const auto& [language, forms] : entry.forms) {
            for (const Form& form : forms) {
                if (withPhrases || Tokenizer::Words(form.text).size() == 1) words[language].push_back(form.text);
            }
        }
    };
    for (const Entry& entry : _entries) {
        if (std::ranges::find(OPPOSED, entry.category) != std::end(OPPOSED)) {
            // Each with each of its opposites, so that two words that share an opposite are not taken for each other.
            for (const std::string& opposite : entry.opposites) {
                std::map<std::string, std::vector<std::string>> words;
                wordsOf(entry, words);
                wordsOf(_entries[_index.at({"en", Tokenizer::Words(opposite)}).entry], words);
                for (auto& [language, group] : words) contrasts[language].swappable.push_back(std::move(group));
            }
        }
        if (entry.isTurning) {
            std::map<std::string, std::vector<std::string>> words;
            wordsOf(entry, words);
            for (auto& [language, list] : words)
                std::ranges::copy(list, std::back_inserter(contrasts[language].insertable));
        }
        if (entry.counts) {
            std::map<std::string, std::vector<std::string>> words;
            wordsOf(entry, words, true);
            for (auto& [language, list] : words) {
                std::ranges::copy(list, std::back_inserter(byCategory[language][WordCategory::Numeral]));
            }
        }
        for (const auto& [language, forms] : entry.forms) {
            std::vector<WordContrasts::Personal> personal;
            for (const Form& form : forms) {
                const auto words = Tokenizer::Words(form.text);
                if (words.size() == 1) personal.push_back({words.front(), form.person, form.isPlural});
            }
            const bool hasPerson = std::ranges::any_of(personal, [](const auto& form) { return form.person != 0; });
            if (entry.category == WordCategory::Verb && hasPerson) {
                contrasts[language].verbs.push_back(std::move(personal));
            } else if (std::ranges::find(PERSONAL, entry.category) != std::end(PERSONAL)) {
                for (auto& form : personal) {
                    if (form.person != 0) byPerson[language][entry.category].push_back(std::move(form));
                }
            }
        }
        if (std::ranges::find(WHOLE, entry.category) == std::end(WHOLE)) continue;
        std::map<std::string, std::vector<std::string>> words;
        wordsOf(entry, words);
        for (auto& [language, list] : words) {
            std::ranges::copy(list, std::back_inserter(byCategory[language][entry.category]));
            if (entry.category == WordCategory::Particle) {
                std::ranges::copy(list, std::back_inserter(contrasts[language].insertable));
            }
        }
    }
    for (auto& [language, categories] : byCategory) {
        for (auto& [category, words] : categories) contrasts[language].swappable.push_back(std::move(words));
    }
    for (auto& [language, categories] : byPerson) {
        for (auto& [category, words] : categories) contrasts[language].persons.push_back(std::move(words));
    }
    // How a statement is asked: English puts the verb before its subject, and both ask with a word that a statement
    // answers with ("Where is...?", "Here is...").
    contrasts["en"].auxiliaries = {"is", "are", "am", "would", "can", "do", "does", "have", "has", "will", "could"};
    contrasts["en"].contractions = {{{"it's", "it", "is"},
                                     {"that's", "that", "is"},
                                     {"i'm", "i", "am"},
                                     {"you're", "you", "are"},
                                     {"he's", "he", "is"},
                                     {"she's", "she", "is"}}};
    contrasts["en"].swappable.push_back({"where", "here", "there"});
    contrasts["es"].swappable.push_back({"dónde", "aquí", "allí"});
    contrasts["es"].swappable.push_back({"qué", "eso", "esto"});
    return contrasts;
}

std::map<std::string, std::string> Glossary::Readings() const {
    std::map<std::string, std::string> readings;
    for (const Entry& entry : _entries) {
        for (const Form& form : entry.FormsIn("ar")) readings.try_emplace(form.text, AsSpoken(form.fullSpelling));
    }
    return readings;
}

}  // namespace Velquor::Server
