#pragma once

// The words of the scripts, each with its forms and its meaning in every language.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/vocabulary/WordCategory.h"
#include "server/content/Line.h"
#include "server/text/WordContrasts.h"

namespace Velquor::Server {

class Glossary {
public:
    struct Form {
        enum class Gender { None, Masculine, Feminine };

        /// As the scripts write it.
        std::string text;
        /// With the vowel marks that Arabic leaves out.
        std::string fullSpelling;
        Gender gender = Gender::None;
        /// 1 to 3 for a conjugated verb.
        int person = 0;
        bool isPlural = false;
        /// Of a verb's past tenses.
        bool isPast = false;
    };

    struct Entry {
        WordCategory category;
        Line categoryName;
        /// By language; the dictionary form comes first.
        std::map<std::string, std::vector<Form>, std::less<>> forms;
        Line definition;
        /// The entries, by their English dictionary forms, whose words say the opposite, such as "bad" for "good".
        std::vector<std::string> opposites;
        /// Whether it is a quantity, such as "a little", which a numeral may stand for.
        bool counts = false;
        /// Whether it turns what a sentence means wherever it is put in, as "never" or "only" do.
        bool isTurning = false;
        /// The languages in which a verb's forms that it does not list are made otherwise than by the rule.
        std::vector<std::string> irregularIn;
        /// What it names or says, shared with the words that may stand for it, such as "colour" or "weather".
        std::string kind;
        /// Whether it asks, as "where" or "what" do.
        bool asks = false;
        /// Of a numeral, whether it counts one thing or a part of one, as "one" and "half", and so goes before a noun
        /// in the singular.
        bool isSingular = false;
        /// The languages in which it goes before an article, as "half" in "half a kilo".
        std::vector<std::string> predeterminerIn;
        /// Of a word that turns what a sentence means, the languages in which it goes only at the end of a sentence
        /// or before a word that it grades, as "too" in "I'm here too." and "too far".
        std::vector<std::string> closingIn;
        /// Of a noun, what it names, one of `FIELDS`: a noun is heard for one of another field only on clearer
        /// evidence.
        std::string field;

        /// In English for a language that the server lacks.
        const std::vector<Form>& FormsIn(std::string_view language) const;
    };

    struct Word {
        const Entry& entry;
        const Form& form;

        /// A name stays as it is.
        const std::string& DictionaryForm(std::string_view language) const;
    };

    /// The fields of what nouns name: a learner who means another thing mostly names one of the same field.
    static constexpr std::string_view FIELDS[] = {"time",  "day",       "food",   "drink",   "measure", "money",
                                                  "place", "transport", "nature", "weather", "person",  "animal",
                                                  "body",  "health",    "thing",  "leisure", "work",    "abstract"};

    /// Throws `AssetError`.
    static Glossary Load();

    /// Ignores letter case, vowel marks and punctuation.
    std::optional<Word> Find(std::string_view text, const std::string& language) const;

    /// The name of a part of speech in each language, or none for one that no word has.
    const Line* CategoryName(WordCategory category) const;

    /// By language: as swappable, each part of speech whose words name or count things, such as the nouns or the
    /// numerals with the quantities, and the words for yes and no; of the words that qualify them, each word with its
    /// opposites, and with the others of its kind; as insertable, the words for yes and no and those that turn a
    /// sentence (but for those that close one, which go at its end and among the words of degree); the pronouns and
    /// possessives by person, each verb's forms in the present and the past, and the words that ask; the verbs'
    /// contracted negatives, the words put in before an article, the adjectives put in before a noun, the numerals
    /// above one with the determiners that they may follow, each noun's plural, and the field of each noun.
    std::map<std::string, WordContrasts> Contrasts() const;

    /// The spellings for the voices, by folded word.
    std::map<std::string, std::string> Readings() const;

private:
    struct Position {
        size_t entry;
        size_t form;
    };

    std::vector<Entry> _entries;
    std::map<WordCategory, Line> _categoryNames;
    /// By language and folded words.
    std::map<std::pair<std::string, std::vector<std::string>>, Position> _index;
};

}  // namespace Velquor::Server
