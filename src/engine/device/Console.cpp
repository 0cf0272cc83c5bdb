/*
 * Keeps a table of named commands and a bounded history of log entries. Registering stores a
 * command under its lower-case name, and running a line cuts off the first word, lowers it the
 * same way and passes the rest to the stored action. The history fills through a log subscription,
 * and both adding and clearing raise `OnEntriesChanged`.
 */
#include "engine/device/Console.h"

#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"

namespace Velquor::Console {
namespace {

struct Command {
    CommandInfo info;
    LifeHandle owner;
    std::function<void(const std::string&)> action;
};

/// By lower-case name.
std::map<std::string, Command> commands;
std::deque<LogEntry> entries;

// Makes room before adding, so the history never exceeds `MAX_ENTRIES`: entry 501 pushes out the
// first.
void Keep(const LogEntry& entry) {
    if (entries.size() == MAX_ENTRIES) entries.pop_front();
    entries.push_back(entry);
    OnEntriesChanged.Raise();
}

const Subscription LOG_LISTENER = FrameLoop::OnLog.Subscribe(Lifetime::Program(), Keep);

// Nothing removes a command at the moment its owner ends, so listing and running both call this
// first.
void DropOrphans() {
    std::erase_if(commands, [](const auto& command) { return !command.second.owner.IsAlive(); });
}

}  // namespace

void Register(const Lifetime& owner, std::string name, std::string description, std::function<void()> action) {
    // The lambda takes a string, which selects the other overload instead of calling this one
    // again.
    Register(owner, std::move(name), std::move(description),
             [action = std::move(action)](const std::string&) { action(); });
}

void Register(const Lifetime& owner, std::string name, std::string description,
              std::function<void(const std::string&)> action) {
    // Taken before `name` is moved from below.
    const std::string key = Strings::ToLower(name);
    commands[key] = {{std::move(name), std::move(description)}, owner.Handle(), std::move(action)};
}

void Unregister(std::string_view name) {
    commands.erase(Strings::ToLower(name));
}

std::vector<CommandInfo> Commands() {
    DropOrphans();
    std::vector<CommandInfo> infos;
    for (const auto& [key, command] : commands) infos.push_back(command.info);
    return infos;
}

bool Run(std::string_view line) {
    const std::string typed = Strings::Trim(line);
    // Without a space `find` gives `npos`, and the minimum turns that into the length, so the
    // later `substr(nameEnd)` is empty instead of throwing. For "goto 3 4", `nameEnd` is 4 and the
    // action gets "3 4".
    const size_t nameEnd = std::min(typed.find(' '), typed.size());
    const std::string name = typed.substr(0, nameEnd);
    if (Strings::EqualsIgnoreCase(name, "help")) {
        for (const auto& command : Commands()) Log::Info("{}: {}", command.name, command.description);
        return true;
    }

    DropOrphans();
    const auto found = commands.find(Strings::ToLower(name));
    if (found == commands.end()) {
        Log::Warning("Unknown command \"{}\"; try \"help\"", name);
        return false;
    }
    // A copy, since the action may unregister its command.
    const auto action = found->second.action;
    return Guarded([&] { action(Strings::Trim(typed.substr(nameEnd))); });
}

const std::deque<LogEntry>& Entries() {
    return entries;
}

void ClearEntries() {
    entries.clear();
    OnEntriesChanged.Raise();
}

}  // namespace Velquor::Console
