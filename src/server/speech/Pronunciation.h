#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Velquor::Server::Pronunciation {

/// The ways to say a word in the phones of the English acoustic model, such as "OW L AA" for "hola". Sounds that
/// English lacks are given as their nearest neighbours. Empty for a word without any sound.
std::set<std::string> Of(const std::string& word, std::string_view language);

}  // namespace Velquor::Server::Pronunciation
