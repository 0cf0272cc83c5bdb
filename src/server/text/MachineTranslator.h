#pragma once

// Translates free text offline with Apertium, through its `apertium` command. The text goes to the command's input
// and never into its arguments, so no shell reads it; its length, the command's time and its output are bounded.
// Safe on any thread.

#include <chrono>
#include <optional>
#include <string>

namespace Velquor::Server {

class MachineTranslator {
public:
    /// Longer texts are not translated, in bytes of UTF-8.
    static constexpr size_t LONGEST_TEXT = 2000;

    /// `program` is looked up on the PATH.
    explicit MachineTranslator(std::string program = "apertium",
                               std::chrono::milliseconds timeout = std::chrono::seconds(5));

    /// Nothing when the languages have no pair, the text is empty or too long, or the command is missing, fails or
    /// takes too long. White space is made single.
    std::optional<std::string> Translate(const std::string& text, const std::string& from, const std::string& to) const;

private:
    std::string _program;
    std::chrono::milliseconds _timeout;
};

}  // namespace Velquor::Server
