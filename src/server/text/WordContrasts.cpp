#include "server/text/WordContrasts.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "server/text/Tokenizer.h"

namespace Velquor::Server {
namespace {

using Personal = WordContrasts::Personal;
using Words = std::vector<std::string>;

/// The ways to say each stretch of a sentence otherwise, each once.
class Edits {
public:
    explicit Edits(std::span<const std::string> words) : _words(words) {}

    /// A way that is made otherwise as well, and not of another field, is not.
    void Add(size_t first, size_t last, Words way, bool isOfAnotherField = false) {
        if (last > _words.size() || std::ranges::equal(way, _words.subspan(first, last - first))) return;
        auto& near = _ways[{first, last, false}];
        auto& far = _ways[{first, last, true}];
        if (std::ranges::find(near, way) != near.end()) return;
        if (!isOfAnotherField) std::erase(far, way);
        auto& ways = isOfAnotherField ? far : near;
        if (std::ranges::find(ways, way) == ways.end()) ways.push_back(std::move(way));
    }

    std::vector<WordContrasts::Edit> Take() {
        std::vector<WordContrasts::Edit> edits;
        for (auto& [stretch, ways] : _ways) {
            const auto& [first, last, isOfAnotherField] = stretch;
            if (!ways.empty()) edits.push_back({first, last, std::move(ways), isOfAnotherField});
        }
        return edits;
    }

private:
    std::span<const std::string> _words;
    std::map<std::tuple<size_t, size_t, bool>, std::vector<Words>> _ways;
};

}  // namespace

std::vector<WordContrasts::Edit> WordContrasts::EditsOf(std::span<const std::string> words) const {
    const auto verbOf = [&](const std::string& word) -> std::pair<const std::vector<Personal>*, const Personal*> {
        for (const auto& verb : verbs) {
            const auto form = std::ranges::find(verb, word, &Personal::text);
            if (form != verb.end()) return {&verb, &*form};
        }
        return {nullptr, nullptr};
    };
    const auto isContraction = [&](const std::string& word) {
        return std::ranges::any_of(contractions, [&](const auto& contraction) { return contraction[0] == word; });
    };
    // The verb's form that goes with a subject of that person, written out; the verb as it is when it has none.
    const auto formFor = [&](const std::string& verb, const Personal& subject) -> std::string {
        const auto [forms, own] = verbOf(verb);
        if (!forms) return verb;
        const Personal* found = nullptr;
        for (const Personal& form : *forms) {
            if (form.person != subject.person || form.isPast || isContraction(form.text)) continue;
            if (!found || (form.isPlural == subject.isPlural && found->isPlural != subject.isPlural)) found = &form;
        }
        return found ? found->text : verb;
    };
    const auto groupOf = [&](const std::string& word) -> const std::vector<Personal>* {
        for (const auto& group : persons) {
            if (std::ranges::find(group, word, &Personal::text) != group.end()) return &group;
        }
        return nullptr;
    };
    const auto isIn = [](const std::vector<std::string>& list, const std::string& word) {
        return std::ranges::find(list, word) != list.end();
    };
    const auto isAuxiliary = [&](const std::string& word) { return isIn(auxiliaries, word); };
    const auto negativeOf = [&](const std::string& verb) -> const std::string* {
        const auto found = std::ranges::find(negatives, verb, [](const auto& pair) { return pair[0]; });
        return found == negatives.end() ? nullptr : &(*found)[1];
    };
    const auto isNegative = [&](const std::string& word) {
        return std::ranges::any_of(negatives, [&](const auto& pair) { return pair[1] == word; });
    };
    // Two nouns of which neither names a field of the other's.
    const auto isOfAnotherField = [&](const Words& own, const Words& other) {
        if (own.size() != 1 || other.size() != 1) return false;
        const auto ours = fields.find(own.front());
        const auto theirs = fields.find(other.front());
        return ours != fields.end() && theirs != fields.end() &&
               std::ranges::none_of(ours->second,
                                    [&](const std::string& field) { return theirs->second.contains(field); });
    };

    Edits edits(words);
    const size_t count = words.size();
    const auto matchesAt = [&](const Words& phrase, size_t index) {
        return index + phrase.size() <= count && std::ranges::equal(phrase, words.subspan(index, phrase.size()));
    };
    // A phrase of a group is swapped whole, not a word within it: "un poco" for "ocho", but not "un ocho".
    const auto isWithinLonger = [&](const std::vector<std::string>& group, const Words& phrase, size_t index) {
        return std::ranges::any_of(group, [&](const std::string& member) {
            const Words longer = Tokenizer::Words(member);
            for (size_t start = index + 1 >= longer.size() ? index + 1 - longer.size() : 0; start <= index; ++start) {
                if (longer.size() > phrase.size() && start + longer.size() >= index + phrase.size() &&
                    matchesAt(longer, start)) {
                    return true;
                }
            }
            return false;
        });
    };
    const bool leadsWithReply = count > 1 && isIn(replies, words[0]);
    // A line asked leaves out the yes or no that it answered with: "Is it far?" for "Yes, it's far.".
    const auto addTurned = [&](size_t first, size_t last, const Words& way) {
        edits.Add(first, last, way);
        if (first == 1 && leadsWithReply) edits.Add(0, last, way);
    };
    // The words before a verb that is moved to the front, when they are no pronoun: "Is the tree on the corner?".
    constexpr size_t LONGEST_SUBJECT = 4;
    const size_t subjectStart = leadsWithReply ? 1 : 0;
    const bool hasVerb = std::ranges::any_of(
        words, [&](const std::string& word) { return verbOf(word).first || isAuxiliary(word) || isContraction(word); });
    // A line that asks already is not asked again.
    const bool asks = count > 0 && std::ranges::any_of(questions, [&](const std::string& question) {
                          return Tokenizer::Words(question).front() == words[subjectStart];
                      });
    for (size_t index = 0; index < count; ++index) {
        const std::string& word = words[index];
        const bool hasNext = index + 1 < count;
        for (const auto& group : swappable) {
            for (const std::string& member : group) {
                const Words own = Tokenizer::Words(member);
                if (own.empty() || !matchesAt(own, index) || isWithinLonger(group, own, index)) continue;
                for (const std::string& other : group) {
                    const Words theirs = Tokenizer::Words(other);
                    edits.Add(index, index + own.size(), theirs, isOfAnotherField(own, theirs));
                }
            }
        }
        // Another person, with the verb that follows in that person's form.
        const auto* group = groupOf(word);
        const bool isVerbNext = hasNext && verbOf(words[index + 1]).first;
        // An object pronoun before its verb is heard only as another object pronoun (below), which leaves the verb as
        // it is: "te gusta" for "me gusta". Another form of a pronoun there makes no sentence, and "mí" sounds as "me"
        // nearly: "Mí gusta viajar." fitted the slow voice's "Me gusta viajar." by 5 more.
        if (group && !(isVerbNext && isIn(objects, word))) {
            for (const Personal& other : *group) {
                if (isVerbNext) {
                    edits.Add(index, index + 2, {other.text, formFor(words[index + 1], other)});
                    // A possessive before a noun that is spelled as a verb as well: "tu trabajo" for "mi trabajo".
                    if (isIn(nouns, words[index + 1])) edits.Add(index, index + 1, {other.text});
                } else {
                    edits.Add(index, index + 1, {other.text});
                }
            }
        }
        // A verb that says its person in another person's form.
        if (const auto [forms, own] = verbOf(word); forms && own->person != 0) {
            for (const Personal& form : *forms) {
                if (form.person != 0 && form.person != own->person && form.isPast == own->isPast) {
                    edits.Add(index, index + 1, {form.text});
                }
            }
        }
        // Another tense of a verb that says its person, or of one after its subject or before it as a question has it:
        // "Me gustaba" for "Me gusta", "I liked" for "I like", "Did you have" for "Do you have".
        const bool isAfterSubject = index > 0 && groupOf(words[index - 1]) && !isIn(objects, words[index - 1]);
        const bool isBeforeSubject = isAuxiliary(word) && hasNext && groupOf(words[index + 1]);
        if (const auto [forms, own] = verbOf(word);
            forms && !isContraction(word) && (own->person != 0 || isAfterSubject || isBeforeSubject)) {
            for (const Personal& form : *forms) {
                const bool agrees = form.person == 0 || own->person == 0 || form.person == own->person;
                if (form.isPast != own->isPast && agrees && !isContraction(form.text)) {
                    edits.Add(index, index + 1, {form.text});
                }
            }
        }
        // An object pronoun for another before its verb: "Sí, lo veo." for "Sí, la veo.".
        if (isIn(objects, word) && isVerbNext) {
            for (const std::string& other : objects) edits.Add(index, index + 1, {other});
        }
        // A statement asked, or a question stated: the subject and its verb the other way round.
        if (group && hasNext && isAuxiliary(words[index + 1])) {
            for (const Personal& other : *group)
                addTurned(index, index + 2, {formFor(words[index + 1], other), other.text});
        }
        // Asked with a "do" put in before the subject: "Do you have apples?" for "You have apples.".
        const bool isHaveNext = hasNext && (words[index + 1] == "have" || words[index + 1] == "has");
        if (group && isVerbNext && isAuxiliary("do") && (!isAuxiliary(words[index + 1]) || isHaveNext) &&
            !isContraction(words[index + 1])) {
            const Personal& subject = *std::ranges::find(*group, word, &Personal::text);
            if (subject.person == 3 && !subject.isPlural) {
                addTurned(index, index + 2, {"does", word, verbOf(words[index + 1]).first->front().text});
            } else {
                addTurned(index, index + 2, {"do", word, words[index + 1]});
            }
        }
        if (isAuxiliary(word) && hasNext) {
            if (const auto* subjects = groupOf(words[index + 1])) {
                const bool isDoBeforeVerb =
                    (word == "do" || word == "does") && index + 2 < count && verbOf(words[index + 2]).first;
                for (const Personal& other : *subjects) {
                    const std::string verb = formFor(word, other);
                    addTurned(index, index + 2, {other.text, verb});
                    for (const auto& [joined, subject, joinedVerb] : contractions) {
                        if (subject == other.text && joinedVerb == verb) addTurned(index, index + 2, {joined});
                    }
                    // The "do" of a question left out, with the verb in the subject's form.
                    if (isDoBeforeVerb) {
                        addTurned(index, index + 3, {other.text, formFor(words[index + 2], other)});
                    }
                }
            }
        }
        for (const auto& [joined, subject, verb] : contractions) {
            if (joined != word) continue;
            addTurned(index, index + 1, {verb, subject});
            // Denied: "It isn't far." for "It's far.".
            if (const std::string* negative = negativeOf(verb)) edits.Add(index, index + 1, {subject, *negative});
            if (const auto* subjects = groupOf(subject)) {
                for (const Personal& other : *subjects) addTurned(index, index + 1, {formFor(verb, other), other.text});
            }
            // In a past tense, "It was far." for "It's far.", and asked of a thing: "What is far?".
            if (const auto [forms, own] = verbOf(verb); forms) {
                for (const Personal& form : *forms) {
                    if (form.isPast && (form.person == 0 || form.person == own->person)) {
                        edits.Add(index, index + 1, {subject, form.text});
                    }
                }
                if (own->person == 3) {
                    for (const std::string& question : questions) {
                        Words way = Tokenizer::Words(question);
                        way.push_back(verb);
                        addTurned(index, index + 1, way);
                    }
                }
            }
        }
        // A word that asks in a subject's place before its verb ("What is far?" for "It is far."), or put in before a
        // verb that a line starts with ("¿Qué está lejos?" for "¿Está lejos?").
        const bool isThirdBeforeVerb = group && hasNext && isAuxiliary(words[index + 1]) &&
                                       std::ranges::find(*group, word, &Personal::text)->person == 3 &&
                                       !isIn(objects, word);
        const bool startsWithVerb =
            index == subjectStart && verbOf(word).first && !isAuxiliary(word) && !isContraction(word);
        for (const std::string& question : asks ? std::vector<std::string>{} : questions) {
            if (isThirdBeforeVerb) addTurned(index, index + 1, Tokenizer::Words(question));
            if (startsWithVerb) addTurned(index, index, Tokenizer::Words(question));
        }
        // An auxiliary moved to the front from after the words before it, or from the front to after those that
        // follow it, whatever they are.
        if (isAuxiliary(word) && index == 0) {
            for (size_t end = 2; end <= std::min(count, LONGEST_SUBJECT + 1); ++end) {
                Words way(words.begin() + 1, words.begin() + static_cast<ptrdiff_t>(end));
                way.push_back(word);
                edits.Add(0, end, way);
            }
        } else if (isAuxiliary(word) && index > subjectStart && index <= subjectStart + LONGEST_SUBJECT) {
            Words way = {word};
            way.insert(way.end(), words.begin() + static_cast<ptrdiff_t>(subjectStart),
                       words.begin() + static_cast<ptrdiff_t>(index));
            edits.Add(0, index + 1, way);
        }
        // A possessive or a quantity put in before a noun that has neither, nor an article: "Solo en tu casa." for
        // "Solo en casa.". In an article's place, one fits an English "a" said lightly as well as the "a" does.
        const bool isBare = index == 0 || (!isIn(qualifiers, words[index - 1]) && !isIn(articles, words[index - 1]));
        if (isIn(nouns, word) && isBare) {
            for (const std::string& qualifier : qualifiers) edits.Add(index, index, {qualifier});
        }
        // "Very" or "muy" put in before an adjective or adverb that has no such word before it.
        const bool isPlain =
            index == 0 || (!isIn(intensifiers, words[index - 1]) && !isIn(insertable, words[index - 1]));
        if (isIn(graded, word) && isPlain) {
            for (const std::string& intensifier : intensifiers) edits.Add(index, index, {intensifier});
        }
        // A verb for its contracted negative, and the other way round: "I wouldn't like" for "I would like", "I do
        // have" for "I don't have". After a subject, a verb that has none is denied with "don't" ("I don't have" for
        // "I have"), in its person and tense ("He doesn't live", "I didn't like").
        for (const auto& [verb, negative] : negatives) {
            if (word == verb) edits.Add(index, index + 1, {negative});
            if (word == negative) edits.Add(index, index + 1, {verb});
        }
        if (group && isVerbNext && !isIn(objects, word) && (!isAuxiliary(words[index + 1]) || isHaveNext) &&
            !isContraction(words[index + 1]) && !isNegative(words[index + 1])) {
            const Personal& subject = *std::ranges::find(*group, word, &Personal::text);
            const auto [forms, own] = verbOf(words[index + 1]);
            const char* auxiliary = own->isPast ? "did" : subject.person == 3 && !subject.isPlural ? "does" : "do";
            if (const std::string* negative = negativeOf(auxiliary)) {
                edits.Add(index + 1, index + 2, {*negative, forms->front().text});
            }
        }
        // A word put in before an article: "Half a bottle of water." for "A bottle of water.".
        if (isIn(articles, word) && (index == 0 || !isIn(predeterminers, words[index - 1]))) {
            for (const std::string& predeterminer : predeterminers) edits.Add(index, index, {predeterminer});
        }
        // The first noun of a compound, as "orange" in "orange juice", that has no adjective before it.
        const bool isFirstNoun =
            isIn(nouns, word) &&
            (index == 0 || (!isIn(nouns, words[index - 1]) && !isIn(attributives, words[index - 1])));
        // Before a noun without one, with an article too: "Half a chicken with rice." for "Chicken with rice.".
        if (isFirstNoun && isBare) {
            for (const std::string& predeterminer : predeterminers) {
                for (const std::string& article : articles) edits.Add(index, index, {predeterminer, article});
            }
        }
        // An adjective put in before a noun that has none, or one of a kind in an adjective's place there: "A big
        // bottle of water." for "A bottle of water.", "A red bag." for "A big bag.".
        if (isFirstNoun) {
            for (const std::string& adjective : attributives) edits.Add(index, index, {adjective});
        }
        if (isIn(attributives, word) && hasNext && isIn(nouns, words[index + 1])) {
            for (const std::string& adjective : describing) edits.Add(index, index + 1, {adjective});
        }
        // A numeral put in between a determiner and its noun, with the noun in its plural: "Sí, cada dos semanas." for
        // "Sí, cada semana.".
        if (isFirstNoun && index > 0 && isIn(determiners, words[index - 1])) {
            const auto plural = std::ranges::find(plurals, word, [](const auto& pair) { return pair[0]; });
            const std::string& several = plural == plurals.end() ? word : (*plural)[1];
            for (const std::string& counter : counters) edits.Add(index, index + 1, {counter, several});
        }
        // An article joined to its preposition gives way to a possessive or a quantity: "Después de tu trabajo." for
        // "Después del trabajo.".
        for (const auto& [joined, preposition, article] : joinedArticles) {
            if (joined != word) continue;
            for (const std::string& qualifier : qualifiers) edits.Add(index, index + 1, {preposition, qualifier});
        }
        // A line without a verb said with one: "The tree is on the corner." for "The tree on the corner?".
        if (!hasVerb && count > 1) {
            for (const std::string& copula : copulas) edits.Add(index, index, {copula});
            if (index + 1 == count) {
                for (const std::string& copula : copulas) edits.Add(count, count, {copula});
            }
        }
        if (count > 1) edits.Add(index, index + 1, {});
    }
    // A word that closes a sentence put in at its end: "I'm here on vacation too."; and before a noun, where it sounds
    // as a numeral would: "I want to see the too museum." says "...two museums." as well as the numeral does.
    for (size_t index = 0; index < count; ++index) {
        if (!isIn(nouns, words[index]) || (index > 0 && isIn(closing, words[index - 1]))) continue;
        for (const std::string& word : closing) edits.Add(index, index, {word});
    }
    if (count > 0 && !isIn(closing, words.back())) {
        for (const std::string& word : closing) edits.Add(count, count, {word});
    }
    return edits.Take();
}

}  // namespace Velquor::Server
