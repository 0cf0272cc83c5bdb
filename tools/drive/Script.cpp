/*
 * Reads a script and the files that it includes into one flat list of command lines, with options
 * and detours gathered beside them. Each line is split into words and has its variables replaced,
 * and is then either obeyed here, as a default or an include, or stored. One map of values serves
 * all the files, so what a line means depends on the lines read before it.
 */
#include "drive/Script.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Files.h"

namespace Velquor {
namespace {

constexpr std::string_view OPTIONS_PREFIX = "# options:";
constexpr std::string_view DETOUR_PREFIX = "# detour:";

std::vector<ScriptWord> SplitWords(const std::string& line, const std::string& place) {
    std::vector<ScriptWord> words;
    // The blank lets a closing quote at the end of the line be told from a missing one.
    std::istringstream stream(line + ' ');
    // A # starts a comment only where a word would start; inside one, as in a#b, it is kept.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        ScriptWord& word = words.emplace_back();
        word.quoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text))) throw std::runtime_error(place + ": a quote is not closed");
    }
    return words;
}

using Values = std::map<std::string, ScriptWord>;

void ReadLines(const std::filesystem::path& file, Script& script, Values& values, int depth) {
    // The script itself is depth 0, so includes nest four deep. The limit also stops a file that
    // includes itself.
    constexpr int DEEPEST_INCLUDE = 4;
    const auto text = Files::Read(file);
    if (!text || depth > DEEPEST_INCLUDE) throw std::runtime_error(file.string() + ": cannot be read");

    std::istringstream stream(*text);
    std::string source;
    for (int number = 1; std::getline(stream, source); ++number) {
        const std::string place = fmt::format("{}:{}", file.filename().string(), number);
        if (depth == 0 && source.starts_with(OPTIONS_PREFIX)) {
            for (const ScriptWord& word : SplitWords(source.substr(OPTIONS_PREFIX.size()), place)) {
                script.options.push_back(word.text);
            }
        }
        if (source.starts_with(DETOUR_PREFIX)) {
            const std::vector<ScriptWord> words = SplitWords(source.substr(DETOUR_PREFIX.size()), place);
            if (words.size() != 1) throw std::runtime_error(place + ": a detour names one target");
            script.detours.push_back(words[0]);
        }
        std::vector<ScriptWord> words = SplitWords(source, place);
        if (words.empty()) continue;
        for (ScriptWord& word : words) {
            // Only a whole unquoted word is replaced, and the value brings its own quoting: after
            // default who "Ann", tap $who reads as tap "Ann".
            if (!word.quoted && values.contains(word.text)) word = values.at(word.text);
        }

        if (words[0].text == "default" && words.size() == 3) {
            // The first default for a name wins, so one set before an include overrides the
            // included file's.
            values.emplace("$" + words[1].text, words[2]);
        } else if (words[0].text == "include" && words.size() == 2) {
            ReadLines(file.parent_path() / words[1].text, script, values, depth + 1);
        } else {
            script.lines.push_back({file.string(), number, source, words[0].text, {words.begin() + 1, words.end()}});
        }
    }
}

}  // namespace

Script Script::Read(const std::filesystem::path& file) {
    Script script{.name = file.filename()};
    Values values;
    ReadLines(file, script, values, 0);
    return script;
}

}  // namespace Velquor
