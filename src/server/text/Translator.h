#pragma once

// Translates what the scripts hold as their authors did, and anything else word by word through the glossary. Safe on
// any thread.

#include "server/content/Content.h"

namespace Velquor::Server {

class Translator {
public:
    /// The content must outlive the translator.
    explicit Translator(const Content& content);

    /// Words that the glossary lacks stay as they are.
    std::string Translate(const std::string& text, const std::string& from, const std::string& to) const;

private:
    void Learn(const Line& line);
    void LearnWithNames(const Line& line);
    const Line* Recall(const std::string& text, const std::string& language) const;
    std::string WordByWord(const std::string& text, const std::string& from, const std::string& to) const;

    const Content& _content;
    /// Whole lines and their sentences, by language and folded words.
    std::map<std::pair<std::string, std::vector<std::string>>, Line> _lines;
};

}  // namespace Velquor::Server
