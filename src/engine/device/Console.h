#pragma once

// What stands behind the developer console: named commands and the latest log entries. Main thread.
//
//   Console::Register(*this, "AlwaysNight", "Forces the time to 23:00", [this] { ToggleAlwaysNight(); });
//   Console::Run("alwaysnight");

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/flow/Event.h"

namespace Velquor::Console {

constexpr size_t MAX_ENTRIES = 500;

struct CommandInfo {
    std::string name;
    std::string description;
};

/// Raised when `Entries` has changed.
inline Event<> OnEntriesChanged;

/// A command ends with its owner, and replaces any other of its name. Names are matched in any case.
void Register(const Lifetime& owner, std::string name, std::string description, std::function<void()> action);
/// The action receives whatever was typed after the name.
void Register(const Lifetime& owner, std::string name, std::string description,
              std::function<void(const std::string&)> action);
void Unregister(std::string_view name);
/// Sorted by name.
std::vector<CommandInfo> Commands();

/// Runs a typed line; "help" logs the commands. False when the command is unknown or throws.
bool Run(std::string_view line);

/// Oldest first.
const std::deque<LogEntry>& Entries();
void ClearEntries();

}  // namespace Velquor::Console
