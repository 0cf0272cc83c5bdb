/*
 * Shows the console's log and commands, and runs what is typed. A change in the log only sets a
 * stale flag, and LateUpdate redraws at most once a frame however many entries arrived. Submitted
 * text goes to Console::Run, and what that logs comes back by the same path.
 */
#include "app/debug/DebugConsoleUI.h"

#include "engine/core/Strings.h"
#include "engine/device/Console.h"
#include "engine/text/TextField.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"

namespace Velquor {
namespace {

constexpr size_t MAX_LINES = 100;
/// Closer to the end than this, the view follows new lines.
constexpr float FOLLOW_DISTANCE = 8;

}  // namespace

VQ_REGISTER(DebugConsoleUI);

void DebugConsoleUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, logView, lineTemplate, commandList, commandTemplate, input, clearButton, closeButton,
                lineColors);
}

void DebugConsoleUI::Created() {
    Listen(Console::OnEntriesChanged, [this] { _isStale = true; });
    Listen(input->OnSubmit, &DebugConsoleUI::Submit);
    Listen(clearButton->OnClick, [] { Console::ClearEntries(); });
    Listen(closeButton->OnClick, [this] { Self()->SetActive(false); });
}

void DebugConsoleUI::Enabled() {
    ListCommands();
    // Focus is taken in a posted step and not during enabling. The console may have been closed by
    // the time it runs, hence the check.
    Post([this] {
        if (IsRunning()) input->Activate();
    });
}

void DebugConsoleUI::LateUpdate() {
    // The flag is cleared before drawing, so an entry logged during ShowEntries marks the view
    // stale again for the next frame.
    if (std::exchange(_isStale, false)) ShowEntries();
}

// Runs at each opening, so commands registered since the last one appear too.
void DebugConsoleUI::ListCommands() {
    commandList->DestroyChildren(commandTemplate->Self());
    for (const Console::CommandInfo& command : Console::Commands()) {
        const Ref<Button> button = Instantiate(commandTemplate, commandList);
        button->Self()->SetActive(true);
        button->FindInChildren<TextField>()->SetText(command.name);
        // The command is captured by copy because the handler outlives the loop variable.
        Listen(button->OnClick, [this, command] {
            Log::Info("{}: {}", command.name, command.description);
            input->SetText(command.name + " ");
            input->Activate();
        });
    }
}

void DebugConsoleUI::ShowEntries() {
    // Measured before the lines change, since new text alters the scroll range. Position 0 is the
    // end: 0.02 of a range of 300 is 6 away and follows, 0.02 of 600 is 12 and stays put.
    const bool follows = logView->NormalizedY() * logView->Range().y < FOLLOW_DISTANCE;
    const std::deque<LogEntry>& entries = Console::Entries();
    const size_t count = std::min(entries.size(), MAX_LINES);
    while (_lines.size() < count) _lines.push_back(Instantiate(lineTemplate, logView->Content()));

    // Line objects are reused and only hidden when there are fewer entries, as after clearing.
    for (size_t index = 0; index < _lines.size(); ++index) {
        _lines[index]->Self()->SetActive(index < count);
        if (index >= count) continue;
        // Picks the newest entries, oldest first: with 250 entries and 100 lines, index 0 shows
        // entry 150 and index 99 shows entry 249.
        const LogEntry& entry = entries[entries.size() - count + index];
        _lines[index]->SetText(entry.message);
        _lines[index]->SetColor(lineColors.at(static_cast<size_t>(entry.type)));
    }
    Layout::Rebuild();
    if (follows) logView->SetNormalizedY(0);
}

void DebugConsoleUI::Submit(const std::string& line) {
    if (!Strings::IsBlank(line)) {
        Log::Info("> {}", line);
        Console::Run(line);
        // Being at the end now makes the next ShowEntries follow the command's output, even if the
        // learner of the log had scrolled up.
        logView->SetNormalizedY(0);
    }
    input->SetText("");
    input->Activate();
}

}  // namespace Velquor
