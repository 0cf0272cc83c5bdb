#include "server/content/Glossary.h"

#include <set>
#include <tuple>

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
        if (tag == 't') form.isPast = true;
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

/// By language: the numerals that the scripts do not name, after one that they do.
const std::map<std::string, std::vector<std::string>> MORE_NUMERALS = {
    {"en",
     {"one", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
      "twenty", "thirty", "forty", "fifty", "hundred"}},
    {"es",
     {"uno", "un", "una", "once", "doce", "trece", "catorce", "quince", "dieciséis", "diecisiete", "dieciocho",
      "diecinueve", "veinte", "treinta", "cuarenta", "cincuenta", "cien"}},
};

/// The auxiliaries, whose forms do not follow the others'.
constexpr std::string_view MODALS[] = {"be", "can", "would", "could", "will", "must", "should"};

bool IsVowel(char letter) {
    return std::string_view("aeiou").find(letter) != std::string_view::npos;
}

/// English contracts a "not" into the verb before it: "isn't", "won't", "can't"; there is none of "am".
std::optional<std::string> NegativeOf(const std::string& verb) {
    if (verb == "am") return std::nullopt;
    if (verb == "will") return "won't";
    if (verb == "can") return "can't";
    return verb + "n't";
}

/// A noun's plural as the language makes it: "weeks", "buses", "cities"; "semanas", "meses", "estaciones", "luces".
/// A Spanish word that ends in an unstressed "s", as "lunes", stays as it is.
std::string PluralOf(const std::string& language, const std::string& noun) {
    if (noun.empty()) return noun;
    if (language == "en") {
        if (noun.ends_with('s') || noun.ends_with("sh") || noun.ends_with("ch") || noun.ends_with('x')) {
            return noun + "es";
        }
        if (noun.size() > 1 && noun.ends_with('y') && !IsVowel(noun[noun.size() - 2])) {
            return noun.substr(0, noun.size() - 1) + "ies";
        }
        return noun + 's';
    }
    if (language != "es") return noun;
    constexpr std::pair<std::string_view, std::string_view> STRESSED[] = {
        {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}};
    const bool endsInVowel = IsVowel(noun.back()) || std::ranges::any_of(STRESSED, [&](const auto& vowel) {
                                 return noun.ends_with(vowel.first);
                             });
    if (endsInVowel) return noun + 's';
    if (noun.ends_with('z')) return noun.substr(0, noun.size() - 1) + "ces";
    // A stressed last vowel before the last consonant loses its mark: "estación", "estaciones".
    for (const auto& [marked, plain] : STRESSED) {
        const size_t at = noun.rfind(marked);
        if (at != std::string::npos && noun.size() - at <= marked.size() + 1) {
            return noun.substr(0, at) + std::string(plain) + noun.substr(at + marked.size()) + "es";
        }
    }
    if (noun.ends_with('s') && noun.size() > 4) return noun;
    return noun + "es";
}

/// Adds to a verb's forms those of the present for each person that it lacks, as the language makes them: English
/// puts an s on the third person; Spanish takes the stem of a form in the first, second or third person, or else that
/// of the infinitive. An irregular verb keeps the forms that it lists.
void AddPersons(const std::string& language, bool isIrregular, std::vector<WordContrasts::Personal>& forms) {
    if (forms.empty()) return;
    const auto has = [&](int person) {
        return std::ranges::any_of(
            forms, [&](const auto& form) { return form.person == person && !form.isPlural && !form.isPast; });
    };
    const std::string base = forms.front().text;
    if (language == "en") {
        const bool isModal = std::ranges::any_of(
            forms, [](const auto& form) { return std::ranges::find(MODALS, form.text) != std::end(MODALS); });
        if (isModal) return;
        for (const int person : {1, 2}) {
            if (!has(person)) forms.push_back({base, person, false});
        }
        if (has(3)) return;
        const bool takesEs = base.ends_with('s') || base.ends_with("sh") || base.ends_with("ch") ||
                             base.ends_with('x') || base.ends_with('o');
        const bool takesIes = base.size() > 1 && base.ends_with('y') && !IsVowel(base[base.size() - 2]);
        forms.push_back({takesIes  ? base.substr(0, base.size() - 1) + "ies"
                         : takesEs ? base + "es"
                                   : base + 's',
                         3, false});
        return;
    }
    if (language != "es" || isIrregular) return;
    const bool isOfAr = base.ends_with("ar");
    const std::string vowel = isOfAr ? "a" : "e";
    // The stem of a form such as "acabas", "prefiero" or "duele", which keeps a changed vowel ("duelo", "dueles"); the
    // second person's first, since a first person may be irregular ("veo" for "ves"). A form in the second person
    // ending in the vowel alone is the imperative, which is the third person's form ("gira", "bebe").
    const auto stemOf = [&](int person, std::string_view ending) -> std::string {
        for (const auto& form : forms) {
            if (form.person == person && !form.isPlural && !form.isPast && form.text.size() > ending.size() &&
                form.text.ends_with(ending)) {
                return form.text.substr(0, form.text.size() - ending.size());
            }
        }
        return {};
    };
    std::string stem = stemOf(2, vowel + 's');
    if (stem.empty()) stem = stemOf(1, "o");
    if (stem.empty()) stem = stemOf(3, vowel);
    if (stem.empty()) stem = stemOf(2, vowel);
    const bool isInfinitive = base.size() > 3 && (isOfAr || base.ends_with("er") || base.ends_with("ir"));
    if (stem.empty() && isInfinitive) stem = base.substr(0, base.size() - 2);
    if (stem.empty()) return;
    if (!has(1)) forms.push_back({stem + 'o', 1, false});
    // A second person in the vowel alone is the imperative, beside which the present is made too.
    const bool hasSecond = std::ranges::any_of(forms, [](const auto& form) {
        return form.person == 2 && !form.isPlural && !form.isPast && form.text.ends_with('s');
    });
    if (!hasSecond) forms.push_back({stem + vowel + 's', 2, false});
    if (!has(3)) forms.push_back({stem + vowel, 3, false});
}

/// Adds to a verb's forms those of the past that it lacks, as the language makes them: English adds "ed" to all
/// persons where that makes a syllable ("wanted", "needed"), since a "d" or "t" alone ("liked", "preferred") is lost
/// in the next word, and so explained a plain "I prefer the winter." as well as the line; Spanish gives the imperfect
/// of every person ("gustaba", "leía") from the infinitive's stem, and the preterite ("leí", "gustó") too, unless the
/// verb is irregular or lists past forms of its own. A modal, or a verb whose infinitive is too short to hold a stem
/// ("ser", "ir", "ver"), keeps those that it lists.
void AddPast(const std::string& language, bool isIrregular, std::vector<WordContrasts::Personal>& forms) {
    if (forms.empty()) return;
    const bool listsPast = std::ranges::any_of(forms, [](const auto& form) { return form.isPast; });
    const std::string base = forms.front().text;
    if (language == "en") {
        const bool isModal = std::ranges::any_of(
            forms, [](const auto& form) { return std::ranges::find(MODALS, form.text) != std::end(MODALS); });
        if (listsPast || isModal || !(base.ends_with('t') || base.ends_with('d'))) return;
        forms.push_back({base + "ed", 0, false, true});
        return;
    }
    const bool isOfAr = base.ends_with("ar");
    if (language != "es" || base.size() <= 3 || !(isOfAr || base.ends_with("er") || base.ends_with("ir"))) return;
    const std::string stem = base.substr(0, base.size() - 2);
    const auto add = [&](const std::string& text, int person) {
        const auto same = [&](const auto& form) { return form.text == text && form.person == person; };
        if (std::ranges::none_of(forms, same)) {
            forms.push_back({text, person, false, true});
        }
    };
    for (const int person : {1, 3}) add(stem + (isOfAr ? "aba" : "ía"), person);
    add(stem + (isOfAr ? "abas" : "ías"), 2);
    if (isIrregular || listsPast) return;
    // The first person keeps the sound of the stem's last consonant: "busqué", "llegué", "empecé".
    std::string firstStem = stem;
    if (isOfAr && stem.ends_with('c')) firstStem = stem.substr(0, stem.size() - 1) + "qu";
    if (isOfAr && stem.ends_with('g')) firstStem = stem + 'u';
    if (isOfAr && stem.ends_with('z')) firstStem = stem.substr(0, stem.size() - 1) + 'c';
    add(firstStem + (isOfAr ? "é" : "í"), 1);
    add(stem + (isOfAr ? "aste" : "iste"), 2);
    const bool endsInVowel = !isOfAr && !stem.empty() && IsVowel(stem.back());
    add(stem + (isOfAr ? "ó" : endsInVowel ? "yó" : "ió"), 3);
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
            entry.irregularIn = Strings::Split(node.attribute("irregular").value(), ", ", Strings::EmptyPieces::Drop);
            entry.kind = node.attribute("kind").value();
            entry.asks = node.attribute("asks").as_bool();
            entry.isSingular = node.attribute("singular").as_bool();
            entry.predeterminerIn =
                Strings::Split(node.attribute("predeterminer").value(), ", ", Strings::EmptyPieces::Drop);
            entry.closingIn = Strings::Split(node.attribute("closing").value(), ", ", Strings::EmptyPieces::Drop);
            entry.field = node.attribute("field").value();
            if (entry.category == WordCategory::Noun && entry.field.empty()) file.Fail(node, "a noun without a field");
            if (entry.category != WordCategory::Noun && !entry.field.empty()) {
                file.Fail(node, fmt::format("a field {} for a word that is no noun", entry.field));
            }
            if (!entry.field.empty() && std::ranges::find(FIELDS, entry.field) == std::end(FIELDS)) {
                file.Fail(node, fmt::format("unknown field {}", entry.field));
            }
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
    // too. Any noun may stand for another (one of another field on clearer evidence, which the contrasts leave to the
    // recogniser), but a word that qualifies one is taken for its opposites alone: any
    // adjective for any other would turn lines said well, as "good" heard as "old". A word that counts goes with the
    // numerals; pronouns and possessives go by person, and so do verbs.
    constexpr WordCategory WHOLE[] = {WordCategory::Noun, WordCategory::Numeral, WordCategory::Particle};
    constexpr WordCategory OPPOSED[] = {WordCategory::Adjective, WordCategory::Adverb, WordCategory::Preposition};
    constexpr WordCategory PERSONAL[] = {WordCategory::Pronoun, WordCategory::Determiner};
    std::map<std::string, WordContrasts> contrasts;
    std::map<std::string, std::map<WordCategory, std::vector<std::string>>> byCategory;
    std::map<std::string, std::map<WordCategory, std::vector<WordContrasts::Personal>>> byPerson;
    std::map<std::string, std::vector<std::string>> turning;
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
            for (auto& [language, list] : words) {
                // One that closes a sentence or grades a word is heard there alone: "I'm too on vacation." for "I'm
                // here on vacation." is no English.
                if (std::ranges::find(entry.closingIn, language) != entry.closingIn.end()) {
                    for (const std::string& word : list) {
                        contrasts[language].closing.push_back(Tokenizer::Fold(word));
                        contrasts[language].intensifiers.push_back(Tokenizer::Fold(word));
                    }
                    continue;
                }
                std::ranges::copy(list, std::back_inserter(contrasts[language].insertable));
                std::ranges::copy(list, std::back_inserter(turning[language]));
            }
        }
        if (entry.category == WordCategory::Noun || entry.category == WordCategory::Article) {
            std::map<std::string, std::vector<std::string>> words;
            wordsOf(entry, words);
            for (auto& [language, list] : words) {
                auto& into =
                    entry.category == WordCategory::Noun ? contrasts[language].nouns : contrasts[language].articles;
                for (const std::string& word : list) into.push_back(Tokenizer::Fold(word));
                if (entry.category != WordCategory::Noun) continue;
                for (const std::string& word : list)
                    contrasts[language].fields[Tokenizer::Fold(word)].insert(entry.field);
            }
        }
        // The possessives and the single words that count.
        for (const auto& [language, forms] : entry.forms) {
            for (const Form& form : forms) {
                const bool isPossessive = entry.category == WordCategory::Determiner && form.person != 0;
                if ((isPossessive || entry.counts) && Tokenizer::Words(form.text).size() == 1) {
                    contrasts[language].qualifiers.push_back(Tokenizer::Fold(form.text));
                }
            }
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
                if (words.size() == 1) personal.push_back({words.front(), form.person, form.isPlural, form.isPast});
            }
            if (entry.category == WordCategory::Verb) {
                const bool isIrregular = std::ranges::find(entry.irregularIn, language) != entry.irregularIn.end();
                AddPersons(language, isIrregular, personal);
                AddPast(language, isIrregular, personal);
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
    // The words of a kind for one another, where their gender and number agree: "cloudy" for "sunny", "esa" for
    // "esta" but not for "este"; a word without a gender agrees with either.
    std::map<std::tuple<std::string, std::string, Gender, bool>, std::vector<std::string>> ofKind;
    for (const Entry& entry : _entries) {
        if (entry.kind.empty()) continue;
        for (const auto& [language, forms] : entry.forms) {
            for (const Form& form : forms) {
                if (Tokenizer::Words(form.text).size() != 1) continue;
                for (const Gender gender : {Gender::None, Gender::Masculine, Gender::Feminine}) {
                    if (form.gender == Gender::None || form.gender == gender) {
                        ofKind[{language, entry.kind, gender, form.isPlural}].push_back(form.text);
                    }
                }
            }
        }
    }
    for (auto& [key, words] : ofKind) {
        if (words.size() > 1) contrasts[std::get<0>(key)].swappable.push_back(std::move(words));
    }
    for (const Entry& entry : _entries) {
        if (!entry.asks) continue;
        for (const auto& [language, forms] : entry.forms) contrasts[language].questions.push_back(forms.front().text);
    }
    for (auto& [language, categories] : byPerson) {
        for (auto& [category, words] : categories) contrasts[language].persons.push_back(std::move(words));
    }
    // Any number for any other, beyond those that the scripts name.
    for (const auto& [language, numerals] : MORE_NUMERALS) {
        for (auto& group : contrasts[language].swappable) {
            if (std::ranges::find(group, numerals.front()) == group.end()) continue;
            std::ranges::copy(std::span(numerals).subspan(1), std::back_inserter(group));
        }
    }
    // The glossary's numerals above one, the determiners that they may follow, the words put in before an article, and
    // in English the adjectives, which go before their noun (a Spanish one mostly follows it, in its gender).
    for (const Entry& entry : _entries) {
        std::map<std::string, std::vector<std::string>> words;
        wordsOf(entry, words);
        for (const auto& [language, list] : words) {
            const bool isPredeterminer =
                std::ranges::find(entry.predeterminerIn, language) != entry.predeterminerIn.end();
            auto& into = contrasts[language];
            for (const std::string& word : list) {
                const std::string folded = Tokenizer::Fold(word);
                if (entry.category == WordCategory::Numeral && !entry.isSingular) into.counters.push_back(folded);
                if (entry.category == WordCategory::Determiner && entry.FormsIn(language).front().person == 0) {
                    into.determiners.push_back(folded);
                }
                if (isPredeterminer) into.predeterminers.push_back(folded);
                if (entry.category != WordCategory::Adjective || language != "en") continue;
                into.attributives.push_back(folded);
                if (!entry.kind.empty()) into.describing.push_back(folded);
            }
        }
    }
    // Each noun with its plural: the one that the glossary lists in its gender, or else one made by rule.
    for (const Entry& entry : _entries) {
        if (entry.category != WordCategory::Noun) continue;
        for (const char* language : {"en", "es"}) {
            const auto found = entry.forms.find(language);
            if (found == entry.forms.end()) continue;
            for (const Form& form : found->second) {
                if (form.isPlural || Tokenizer::Words(form.text).size() != 1) continue;
                const auto listed = std::ranges::find_if(found->second, [&](const Form& other) {
                    return other.isPlural && other.gender == form.gender && Tokenizer::Words(other.text).size() == 1;
                });
                const std::string plural = listed == found->second.end() ? PluralOf(language, form.text) : listed->text;
                contrasts[language].plurals.push_back({Tokenizer::Fold(form.text), Tokenizer::Fold(plural)});
            }
        }
    }
    // A word that turns what a sentence means may also take an adverb's place ("Never another day." for "Maybe
    // another day."), but for a word of degree's: "very well" is not said "only well".
    const auto degree = _index.find({"en", {"very"}});
    for (size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        const bool isDegree = degree != _index.end() && degree->second.entry == index;
        if (entry.category != WordCategory::Adverb || entry.isTurning || isDegree) continue;
        std::map<std::string, std::vector<std::string>> words;
        wordsOf(entry, words);
        for (auto& [language, group] : words) {
            std::ranges::copy(turning[language], std::back_inserter(group));
            contrasts[language].swappable.push_back(std::move(group));
        }
    }
    // A word of degree before the adjectives, and before the adverbs that have an opposite or are one.
    std::set<size_t> opposed;
    for (size_t index = 0; index < _entries.size(); ++index) {
        for (const std::string& opposite : _entries[index].opposites) {
            opposed.insert(index);
            opposed.insert(_index.at({"en", Tokenizer::Words(opposite)}).entry);
        }
    }
    for (size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        const bool isGraded = entry.category == WordCategory::Adjective ||
                              (entry.category == WordCategory::Adverb && opposed.contains(index));
        const bool isDegree = degree != _index.end() && degree->second.entry == index;
        if ((!isGraded && !isDegree) || entry.isTurning || entry.counts) continue;
        std::map<std::string, std::vector<std::string>> words;
        wordsOf(entry, words);
        for (const auto& [language, list] : words) {
            auto& into = isDegree ? contrasts[language].intensifiers : contrasts[language].graded;
            for (const std::string& word : list) into.push_back(Tokenizer::Fold(word));
        }
    }
    for (const char* reply : {"yes", "no"}) {
        const auto found = _index.find({"en", {reply}});
        if (found == _index.end()) continue;
        std::map<std::string, std::vector<std::string>> words;
        wordsOf(_entries[found->second.entry], words);
        for (auto& [language, list] : words) std::ranges::copy(list, std::back_inserter(contrasts[language].replies));
    }
    // How a statement is asked: English puts the verb before its subject, and both ask with a word that a statement
    // answers with ("Where is...?", "Here is...").
    contrasts["en"].auxiliaries = {"is", "are", "am", "would", "can", "do", "does", "have", "has", "will", "could"};
    contrasts["en"].copulas = {"is", "are"};
    contrasts["es"].copulas = {"es", "está"};
    contrasts["es"].objects = {"me", "te", "le", "lo", "la", "nos", "les", "los", "las"};
    contrasts["es"].insertable.push_back("demasiado");
    // Each auxiliary, copula and past of one with its contracted negative, as "would" and "wouldn't".
    std::set<std::string> negatable(contrasts["en"].auxiliaries.begin(), contrasts["en"].auxiliaries.end());
    negatable.insert(contrasts["en"].copulas.begin(), contrasts["en"].copulas.end());
    for (const auto& forms : contrasts["en"].verbs) {
        const bool isAuxiliary =
            std::ranges::any_of(forms, [&](const auto& form) { return negatable.contains(form.text); });
        for (const auto& form : forms) {
            if (isAuxiliary && form.isPast) negatable.insert(form.text);
        }
    }
    for (const std::string& verb : negatable) {
        if (const auto negative = NegativeOf(verb)) contrasts["en"].negatives.push_back({verb, *negative});
    }
    contrasts["es"].joinedArticles = {{{"del", "de", "el"}, {"al", "a", "el"}}};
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
