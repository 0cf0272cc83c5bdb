#include "server/speech/Pronunciation.h"

#include "server/speech/Espeak.h"

namespace Velquor::Server::Pronunciation {
namespace {

struct Sound {
    std::string_view symbol;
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
    const auto sound = std::ranges::find_if(table, [&](const Sound& row) { return phonetics.starts_with(row.symbol); });
    return sound == table.end() ? nullptr : &*sound;
}

void Append(std::string& pronunciation, std::string_view phones) {
    if (!pronunciation.empty() && !phones.empty()) pronunciation += ' ';
    pronunciation += phones;
}

}  // namespace

std::set<std::string> Of(const std::string& word, std::string_view language) {
    const std::string phonetics = Espeak::Phonetics(word, language);
    std::string usual;
    std::string alternative;
    for (std::string_view rest = phonetics; !rest.empty();) {
        const Sound* sound = language == "en" ? SoundAt(rest, ENGLISH) : nullptr;
        if (!sound) sound = SoundAt(rest, COMMON);
        // Marks of stress and length have no phone.
        rest.remove_prefix(sound ? sound->symbol.size() : 1);
        if (!sound) continue;
        Append(usual, sound->phones);
        Append(alternative, sound->alternative.value_or(sound->phones));
    }
    std::set<std::string> pronunciations = {usual, alternative};
    pronunciations.erase("");
    return pronunciations;
}

}  // namespace Velquor::Server::Pronunciation
