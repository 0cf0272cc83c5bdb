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
            glossary._entries.push_back(std::move(entry));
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
    // Verbs, pronouns and the like are left out: their many forms would be alternatives to one another too.
    constexpr WordCategory CONTRASTING[] = {WordCategory::Noun,    WordCategory::Adjective,   WordCategory::Adverb,
                                            WordCategory::Numeral, WordCategory::Preposition, WordCategory::Particle};
    std::map<std::string, WordContrasts> contrasts;
    std::map<std::string, std::map<WordCategory, std::vector<std::string>>> byCategory;
    for (const Entry& entry : _entries) {
        if (std::ranges::find(CONTRASTING, entry.category) == std::end(CONTRASTING)) continue;
        for (const auto& [language, forms] : entry.forms) {
            for (const Form& form : forms) {
                if (Tokenizer::Words(form.text).size() != 1) continue;
                byCategory[language][entry.category].push_back(form.text);
                if (entry.category == WordCategory::Particle) contrasts[language].insertable.push_back(form.text);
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
