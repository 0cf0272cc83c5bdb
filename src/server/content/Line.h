#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Velquor::Server {

/// One text in all the server's languages.
struct Line {
    static constexpr const char* LANGUAGES[] = {"en", "es", "ar"};

    std::map<std::string, std::string, std::less<>> texts;

    /// In English for a language that the server lacks.
    const std::string& In(std::string_view language) const {
        const auto text = texts.find(language);
        return text == texts.end() ? texts.at("en") : text->second;
    }
};

}  // namespace Velquor::Server
