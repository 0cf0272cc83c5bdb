#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// A word of a script line. Quotes are taken off, but remembered: they tell a visible text from a name.
struct ScriptWord {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    /// The file that holds the line, which may be one that the script includes.
    std::string file;
    int number = 0;
    std::string source;
    std::string command;
    std::vector<ScriptWord> arguments;
};

/// One command a line, `#` for comments. A comment "# options: ..." holds command-line options for the run, and one
/// "# detour: TARGET" something that the app may show on its way back after a restart, to be tapped.
struct Script {
    /// Throws `std::runtime_error`, naming file and line.
    static Script Read(const std::filesystem::path& file);

    std::string name;
    std::vector<std::string> options;
    std::vector<ScriptWord> detours;
    std::vector<ScriptLine> lines;
};

}  // namespace Velquor
