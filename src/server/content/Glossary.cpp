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
    // Verbs, pronouns and the like are left out: their many forms would be alternatives to one another too. Any noun
    // may stand for another, but a word that qualifies one is taken for its opposites alone: any adjective for any
    // other would turn lines said well, as "good" heard as "old".
    constexpr WordCategory WHOLE[] = {WordCategory::Noun, WordCategory::Numeral, WordCategory::Particle};
    constexpr WordCategory OPPOSED[] = {WordCategory::Adjective, WordCategory::Adverb, WordCategory::Preposition};
    std::map<std::string, WordContrasts> contrasts;
    std::map<std::string, std::map<WordCategory, std::vector<std::string>>> byCategory;
    // The single words of an entry in each language.
    const auto wordsOf = [](const Entry& entry, std::map<std::string, std::vector<std::string>>& words) {
        for (const auto& [language, forms] : entry.forms) {
            for (const Form& form : forms) {
                if (Tokenizer::Words(form.text).size() == 1) words[language].push_back(form.text);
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
