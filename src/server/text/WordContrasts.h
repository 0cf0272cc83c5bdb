#pragma once

#include <string>
#include <vector>

namespace Velquor::Server {

/// The words of one language by which a sentence can be made to mean something else.
struct WordContrasts {
    /// Groups of single words that can take one another's place, such as the nouns.
    std::vector<std::vector<std::string>> swappable;
    /// Single words that turn what a sentence means when they are put into it, such as "no".
    std::vector<std::string> insertable;
};

}  // namespace Velquor::Server
