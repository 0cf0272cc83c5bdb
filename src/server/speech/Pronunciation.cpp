/*
 * Turns eSpeak's phonetics into phones of the English acoustic model and compares phone sequences.
 * Text goes through Espeak::Phonetics, is cut into sounds by longest-first tables, and comes out
 * either as space-separated strings, with alternatives, or as lists of single phones. For a
 * sentence, the sounds of the whole are shared out among its words by dynamic programming, with
 * the phone distance to each word said alone as the cost. Sounds are handled as pointers into
 * constant tables and phones as views of their literals, so neither needs an owner. The one state
 * kept between calls that can grow is a cache of words said alone, behind a mutex.
 */
#include "server/speech/Pronunciation.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <ranges>

#include "engine/core/Strings.h"
#include "server/speech/Espeak.h"

namespace Velquor::Server::Pronunciation {
namespace {

struct Sound {
    std::string_view symbol;
    // Phones separated by spaces; empty for a sound that is usually not heard, as with "ʕ".
    std::string_view phones;
    /// How it may also be heard, where that differs.
    std::optional<std::string_view> alternative;
};

// clang-format off
/// Longer symbols come before those that they begin with.
constexpr Sound ENGLISH[] = {
    {"eɪ", "EY"}, {"oʊ", "OW"}, {"ɔɪ", "OY"}, {"ɜːɹ", "ER"}, {"ɚɹ", "ER"}, {"ɔːɹ", "AO R"}, {"ɔ", "AO", "AA"},
    {"o", "AO"}, {"ɾ", "T", "D"}, {"ʔ", "T"}, {"n̩", "AH N"}, {"ᵻ", "IH", "AH"},
};

// Tried for every language, but in English only after ENGLISH: "ɾ" is thus "T" or "D" there and
// "R" or "D" elsewhere. "aɪ" must stand before "a", or it would be read as "AA IY" or the like.
constexpr Sound COMMON[] = {
    {"aɪ", "AY"}, {"aʊ", "AW"}, {"eɪ", "EY"}, {"oɪ", "OY"}, {"tʃ", "CH"}, {"dʒ", "JH"}, {"aː", "AA", "AE"},
    {"a", "AA", "AH"}, {"e", "EY", "EH"}, {"i", "IY"}, {"o", "OW", "AO"}, {"u", "UW"}, {"æ", "AE"}, {"ɑ", "AA"},
    {"ɐ", "AH"}, {"ə", "AH"}, {"ʌ", "AH"}, {"ɚ", "ER"}, {"ɜ", "ER"}, {"ɛ", "EH"}, {"ɪ", "IH"}, {"ɔ", "AO"},
    {"ʊ", "UH"}, {"b", "B"}, {"β", "V", "B"}, {"d", "D"}, {"ð", "DH"}, {"f", "F"}, {"ɡ", "G"}, {"ɣ", "G"},
    {"h", "HH"}, {"ħ", "HH"}, {"x", "HH"}, {"χ", "HH", "K"}, {"j", "Y"}, {"ʝ", "Y", "JH"}, {"ʎ", "Y", "L Y"},
    {"k", "K"}, {"q", "K"}, {"l", "L"}, {"ɫ", "L"}, {"m", "M"}, {"n", "N"}, {"ɲ", "N Y"}, {"ŋ", "NG"}, {"p", "P"},
    {"ɹ", "R"}, {"r", "R"}, {"ɾ", "R", "D"}, {"s", "S"}, {"ʃ", "SH"}, {"t", "T"}, {"θ", "TH", "S"}, {"v", "V"},
    {"w", "W"}, {"z", "Z"}, {"ʒ", "ZH"}, {"ʕ", "", "AH"},
};
// clang-format on

const Sound* SoundAt(std::string_view phonetics, std::span<const Sound> table) {
    // The first row that matches wins, so the order of the table decides between "e" and "eɪ".
    const auto sound = std::ranges::find_if(table, [&](const Sound& row) { return phonetics.starts_with(row.symbol); });
    return sound == table.end() ? nullptr : &*sound;
}

// No space is added for empty phones, since a doubled or trailing one would make two equal
// pronunciations differ.
void Append(std::string& pronunciation, std::string_view phones) {
    if (!pronunciation.empty() && !phones.empty()) pronunciation += ' ';
    pronunciation += phones;
}

/// The sounds of eSpeak's phonetics, in order.
std::vector<const Sound*> SoundsOf(std::string_view phonetics, std::string_view language) {
    std::vector<const Sound*> sounds;
    for (std::string_view rest = phonetics; !rest.empty();) {
        const Sound* sound = language == "en" ? SoundAt(rest, ENGLISH) : nullptr;
        // A skipped mark such as "ˈ" takes several bytes and goes one byte at a time. That cannot
        // misread anything: no symbol begins with a UTF-8 continuation byte.
        if (!sound) sound = SoundAt(rest, COMMON);
        // Marks of stress and length have no phone.
        rest.remove_prefix(sound ? sound->symbol.size() : 1);
        if (sound) sounds.push_back(sound);
    }
    return sounds;
}

// Gives two ways at most, one with the usual phones throughout and one with each alternative
// taken; they are never mixed. Spanish "ola" gives "OW L AA" and "AO L AH", but not "OW L AH".
// Equal ways fall together in the set.
std::set<std::string> WaysOf(std::span<const Sound* const> sounds) {
    std::string usual;
    std::string alternative;
    for (const Sound* sound : sounds) {
        Append(usual, sound->phones);
        Append(alternative, sound->alternative.value_or(sound->phones));
    }
    std::set<std::string> pronunciations = {usual, alternative};
    pronunciations.erase("");
    return pronunciations;
}

// Usual phones only, one to an entry: "ɲ" gives "N" and "Y".
std::vector<std::string_view> PhonesOf(std::span<const Sound* const> sounds) {
    std::vector<std::string_view> phones;
    for (const Sound* sound : sounds) {
        for (const auto phone : std::views::split(sound->phones, ' ')) {
            if (!phone.empty()) phones.emplace_back(phone.begin(), phone.end());
        }
    }
    return phones;
}

/// The phones of a word said alone, kept: each sentence that holds the word asks for them again.
std::vector<std::string_view> PhonesAlone(const std::string& word, std::string_view language) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::vector<std::string_view>> known;
    {
        const std::scoped_lock lock(mutex);
        const auto found = known.find({std::string(language), word});
        if (found != known.end()) return found->second;
    }
    // The lock is not held while eSpeak works, so two threads may both work out a new word; the
    // first result stored is kept.
    auto phones = PhonesOf(SoundsOf(Espeak::Phonetics(word, language), language));
    const std::scoped_lock lock(mutex);
    known.try_emplace({std::string(language), word}, phones);
    return phones;
}

}  // namespace

size_t Distance(std::span<const std::string_view> first, std::span<const std::string_view> second) {
    // A single row of the edit distance table: after each phone of `first`, row[n] is the cost of
    // turning the phones so far into the first n of `second`. From "AO R" to "F AO R" it goes 0 1
    // 2 3, then 1 1 1 2, then 2 2 2 1, and the answer is 1.
    std::vector<size_t> row(second.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const std::string_view phone : first) {
        size_t diagonal = row[0]++;
        for (size_t other = 0; other < second.size(); ++other) {
            const size_t changed = diagonal + (phone != second[other]);
            // The old value is saved before it is overwritten, as the next column needs it for its
            // diagonal.
            diagonal = row[other + 1];
            row[other + 1] = std::min({changed, row[other] + 1, row[other + 1] + 1});
        }
    }
    return row.back();
}

bool IsReducedForm(std::span<const std::string_view> word, std::span<const std::string_view> heard) {
    // Phones that the acoustic model takes for one another where a voice says them lightly.
    static const std::vector<std::set<std::string_view>> ALIKE = {
        {"F", "TH"},      {"V", "DH", "B"}, {"AA", "AH"}, {"M", "N", "NG"},
        {"D", "T", "DH"}, {"S", "Z"},       {"P", "B"},   {"K", "G"},
    };
    // Likeness does not carry over from group to group: "T" is like "DH" and "DH" like "V", but
    // "T" is not like "V".
    const auto isLike = [](std::string_view said, std::string_view other) {
        return said == other || std::ranges::any_of(ALIKE, [&](const auto& alike) {
                   return alike.contains(said) && alike.contains(other);
               });
    };
    // Without this, the loop below would have nothing to refuse and silence would pass.
    if (heard.empty()) return false;
    // Each phone heard is one of the word's, in order.
    auto next = word.begin();
    for (const std::string_view phone : heard) {
        // Taking the earliest match leaves the most phones for the rest, so no other choice need
        // be tried. "AA L" is refused for "L AA": after "AA" nothing is left.
        next = std::find_if(next, word.end(), [&](std::string_view own) { return isLike(own, phone); });
        if (next == word.end()) return false;
        ++next;
    }
    return true;
}

std::set<std::string> Of(const std::string& word, std::string_view language) {
    return WaysOf(SoundsOf(Espeak::Phonetics(word, language), language));
}

std::vector<std::set<std::string>> WithinSentence(const std::vector<std::string>& words, std::string_view language) {
    // The sentence's sounds, and where each of eSpeak's words ends among them.
    std::vector<const Sound*> sounds;
    // Counted in sounds from the start of the sentence: words of 3 and 2 sounds give 3 and 5.
    std::set<size_t> ends;
    for (const std::string& said : Strings::SplitWords(Espeak::Phonetics(Strings::Join(words, " "), language))) {
        const auto own = SoundsOf(said, language);
        if (own.empty()) continue;
        sounds.insert(sounds.end(), own.begin(), own.end());
        ends.insert(sounds.size());
    }
    std::vector<std::vector<std::string_view>> alone;
    for (const std::string& word : words) alone.push_back(PhonesAlone(word, language));

    // The least change from the words said alone, with the first `word` words said by the first `end` sounds, where
    // a word takes at least one sound (none when it has none alone) and never reaches past the end of eSpeak's.
    constexpr size_t NEVER = std::numeric_limits<size_t>::max();
    const size_t count = words.size();
    const size_t length = sounds.size();
    std::vector<std::vector<size_t>> least(count + 1, std::vector<size_t>(length + 1, NEVER));
    std::vector<std::vector<size_t>> start(count + 1, std::vector<size_t>(length + 1, 0));
    least[0][0] = 0;
    for (size_t word = 0; word < count; ++word) {
        for (size_t from = 0; from <= length; ++from) {
            // Also keeps NEVER out of the sum below, where it would wrap round to a small cost.
            if (least[word][from] == NEVER) continue;
            if (alone[word].empty()) {
                if (least[word][from] < least[word + 1][from]) {
                    least[word + 1][from] = least[word][from];
                    start[word + 1][from] = from;
                }
                continue;
            }
            for (size_t to = from + 1; to <= length; ++to) {
                const auto phones = PhonesOf(std::span(sounds).subspan(from, to - from));
                const size_t cost = least[word][from] + Distance(phones, alone[word]);
                // On a tie the earliest `from` stays, which gives the later word the longer share.
                // If "for" alone is "F AO R" and "a" is "EY", a run "F ER AH" splits after "ER" at
                // a cost of 2 + 1, rather than after "F" at 2 + 2.
                if (cost < least[word + 1][to]) {
                    least[word + 1][to] = cost;
                    start[word + 1][to] = from;
                }
                // Checked after `to` has been tried, so a word may end where eSpeak's does, but
                // not go beyond.
                if (ends.contains(to)) break;
            }
        }
    }
    // So it is when eSpeak gives more separate runs than there are words with sounds, or fewer
    // sounds than such words.
    if (least[count][length] == NEVER) return {};
    std::vector<std::set<std::string>> ways(count);
    // The shares are read backwards, as `start` tells only where the word that ends at `to` began.
    for (size_t word = count, to = length; word > 0; --word) {
        const size_t from = start[word][to];
        const auto own = std::span(sounds).subspan(from, to - from);
        // An entry left empty means that the word sounds as it does alone, or has no sound.
        if (PhonesOf(own) != alone[word - 1]) ways[word - 1] = WaysOf(own);
        to = from;
    }
    return ways;
}

}  // namespace Velquor::Server::Pronunciation
