#pragma once

#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Velquor::Server {

/// The words of one language by which a sentence can be made to mean something else, and the sentences that they make
/// of one. Words are folded, as `Tokenizer::Words` gives them.
struct WordContrasts {
    /// A word with the person that it speaks of: 1 to 3, or 0 for none (an English past speaks of any). A verb's form
    /// of a past tense is heard for one of the present and the other way round, not for another person's.
    struct Personal {
        std::string text;
        int person = 0;
        bool isPlural = false;
        bool isPast = false;
    };

    /// A sentence said otherwise: its words from `first` up to `last` said as one of `ways`, each a list of words. A
    /// way without words leaves them out; one where `first` is `last` puts words in.
    struct Edit {
        size_t first = 0;
        size_t last = 0;
        std::vector<std::vector<std::string>> ways;
        /// Whether its ways put a noun of another field in the place of the line's, as "calle" for "café": a learner
        /// who means another thing mostly names one of the same field, so such a way is the less likely.
        bool isOfAnotherField = false;
    };

    /// Groups of words, or short phrases, that can take one another's place, such as the nouns, or the numerals and
    /// the words for a quantity.
    std::vector<std::vector<std::string>> swappable;
    /// Single words that turn what a sentence means when they are put into it, such as "no" or "only".
    std::vector<std::string> insertable;
    /// Groups of pronouns or possessives of every person, such as "I", "you" and "he", or "mi", "tu" and "su".
    std::vector<std::vector<Personal>> persons;
    /// Each verb's forms, with the persons of those that have one.
    std::vector<std::vector<Personal>> verbs;
    /// Verbs that go before their subject in a question, as "would" in "Would you like...?".
    std::vector<std::string> auxiliaries;
    /// A subject and a verb written as one, such as "it's": the word, its subject and its verb.
    std::vector<std::array<std::string, 3>> contractions;
    /// The words for yes and no, which a line that answers with one leaves out when it is asked.
    std::vector<std::string> replies;
    /// Pronouns that stand before a verb as its object, as "lo" and "la", each of which may take another's place there;
    /// the verb stays as it is.
    std::vector<std::string> objects;
    /// The nouns, the articles that may go before them, and the words that may be put in before a noun without one:
    /// possessives and words that count, as "tu" in "Solo en tu casa." for "Solo en casa.".
    std::vector<std::string> nouns;
    /// The fields of what each noun names, such as "food" or "place"; one that names none of another's fields is of
    /// another field.
    std::map<std::string, std::set<std::string>> fields;
    std::vector<std::string> articles;
    std::vector<std::string> qualifiers;
    /// Verbs that a line without one may have put in anywhere, as "is" in "The tree is on the corner." for "The tree
    /// on the corner?".
    std::vector<std::string> copulas;
    /// Words of degree, as "very", that may be put in before an adjective or adverb of `graded` that has none: "Sí,
    /// pero muy despacio." for "Sí, pero despacio.".
    std::vector<std::string> intensifiers;
    std::vector<std::string> graded;
    /// Words that turn a sentence that go only at its end, or before a word that they grade (and so are among the
    /// words of degree too), as "too": "I'm here on vacation too.", "Is it too far?". Before a noun, one sounds as a
    /// numeral may: "the too museum" as "the two museums".
    std::vector<std::string> closing;
    /// The words that ask, as "what" or "dónde": put in before a line that starts with its verb ("¿Qué está lejos?" for
    /// "¿Está lejos?"), and in the place of a subject in the third person before its auxiliary ("What is far?" for "It
    /// is far.").
    std::vector<std::string> questions;
    /// Verbs and their contracted negatives, as "would" and "wouldn't", each heard for the other; after a subject, a
    /// verb that is none of them is heard with "don't" before it too ("I don't have" for "I have").
    std::vector<std::array<std::string, 2>> negatives;
    /// Words that may be put in before an article, as "half" in "Half a bottle of water." for "A bottle of water.".
    std::vector<std::string> predeterminers;
    /// Adjectives that may be put in before a noun, and those of a kind, as the colours, that may take any one's place
    /// there: "A big bottle of water." for "A bottle of water.", "A red bag." for "A big bag.".
    std::vector<std::string> attributives;
    std::vector<std::string> describing;
    /// Numerals above one, which may be put in between a determiner that is neither an article nor a possessive and
    /// its noun, the noun then in its plural: "Sí, cada dos semanas." for "Sí, cada semana.". Each noun with its
    /// plural, as written or made by rule.
    std::vector<std::string> counters;
    std::vector<std::string> determiners;
    std::vector<std::array<std::string, 2>> plurals;
    /// A preposition and an article written as one, as "del": the word, the preposition and the article. The article
    /// may give way to a possessive: "de tu trabajo" for "del trabajo".
    std::vector<std::array<std::string, 3>> joinedArticles;

    /// Every way to say `words` otherwise by one of the changes above (but for the insertable words, which may go
    /// anywhere): a word or phrase swapped for another of its group, a pronoun for another person's with the verb that
    /// follows it, an object pronoun for another, a verb for another person's form or another tense's, the subject and
    /// its verb the other way round (with "do" put in or left out, and a yes or no before them left out), an auxiliary
    /// moved to the front or from it, a copula put into a line without a verb, a qualifier put in before a noun without
    /// one, a word of degree before an adjective or adverb, a word that asks put in, a verb for its contracted negative
    /// and the other way round, a word put in before an article, an adjective put in before a noun or swapped there, a
    /// numeral put in after a determiner, an article joined to its preposition opened for a possessive, a word that
    /// closes a sentence put in at its end or before a noun, and each word left out. A noun swapped for one of another
    /// field is an edit of its own.
    std::vector<Edit> EditsOf(std::span<const std::string> words) const;
};

}  // namespace Velquor::Server
