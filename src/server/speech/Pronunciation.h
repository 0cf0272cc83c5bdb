#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor::Server::Pronunciation {

/// The ways to say a word in the phones of the English acoustic model, such as "OW L AA" for "hola". Sounds that
/// English lacks are given as their nearest neighbours. Empty for a word without any sound.
std::set<std::string> Of(const std::string& word, std::string_view language);

/// How many phones are put in, left out or changed when one is said as the other.
size_t Distance(std::span<const std::string_view> first, std::span<const std::string_view> second);

/// Whether `heard` is `word` said hastily: with phones left out, or said as one that they are easily taken for, such
/// as "F ER" heard as "TH" or "L AA" as "AA". Not when nothing is heard.
bool IsReducedForm(std::span<const std::string_view> word, std::span<const std::string_view> heard);

/// Each word's ways as eSpeak says it within the sentence, where that differs from how it says the word alone: said
/// alone, "a" is the letter's name and "for" keeps its full vowel. eSpeak runs some short words into the next ("for a"
/// as one), and such a run is shared out among its words where each best matches the word said alone. Empty when the
/// sentence cannot be shared out among its words so.
std::vector<std::set<std::string>> WithinSentence(const std::vector<std::string>& words, std::string_view language);

}  // namespace Velquor::Server::Pronunciation
