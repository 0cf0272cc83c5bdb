#include "drive/Script.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Files.h"

namespace Velquor {
namespace {

constexpr std::string_view OPTIONS_PREFIX = "# options:";

std::vector<ScriptWord> SplitWords(const std::string& line, const std::string& place) {
    std::vector<ScriptWord> words;
    // The blank lets a closing quote at the end of the line be told from a missing one.
    std::istringstream stream(line + ' ');
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        ScriptWord& word = words.emplace_back();
        word.quoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text))) throw std::runtime_error(place + ": a quote is not closed");
    }
    return words;
}

}  // namespace

Script Script::Read(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");

    Script script{.name = file.filename()};
    std::istringstream stream(*text);
    std::string source;
    for (int number = 1; std::getline(stream, source); ++number) {
        const std::string place = fmt::format("{}:{}", script.name, number);
        if (source.starts_with(OPTIONS_PREFIX)) {
            for (const ScriptWord& word : SplitWords(source.substr(OPTIONS_PREFIX.size()), place)) {
                script.options.push_back(word.text);
            }
        } else if (const auto words = SplitWords(source, place); !words.empty()) {
            script.lines.push_back({number, source, words.front().text, {words.begin() + 1, words.end()}});
        }
    }
    return script;
}

}  // namespace Velquor
