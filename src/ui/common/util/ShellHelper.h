#pragma once

#include <string>

namespace Velquor::ShellHelper {

struct ShellResult {
    int ExitCode = 0;
    std::string Output;
    std::string Error;
};

/// Runs a developer's command line to its end. Never pass it text from a user or a server.
ShellResult Bash(const std::string& cmd);

}  // namespace Velquor::ShellHelper
