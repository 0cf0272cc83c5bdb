#pragma once

#include "drive/Script.h"

namespace Velquor {

class Driver;

/// Ends one life of the app by killing it. The process around the app carries this out.
inline constexpr std::string_view RESTART_COMMAND = "restart";
/// Ends one life of the app as a window manager's close of its window does. The process around the app checks that
/// it exits in time.
inline constexpr std::string_view QUIT_COMMAND = "quit";
/// Ends one life of the app as a SIGTERM does, which the process around the app sends; it checks the exit in the same
/// way.
inline constexpr std::string_view TERMINATE_COMMAND = "terminate";

/// What is wrong with the line's command or the number of its arguments; empty when nothing is.
std::string CheckCommand(const ScriptLine& line);
/// Throws when the command fails.
void RunCommand(Driver& driver, const ScriptLine& line);
/// The game state now, or "none".
std::string CurrentStateName();
/// One line for each command.
std::string DescribeCommands();

}  // namespace Velquor
