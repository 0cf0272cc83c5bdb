/*
 * Runs single lines of a drive script against the app. A table ties a command's name to its usage
 * text, the range of its argument count and a handler, which reads the words through Arguments and
 * acts through the Driver and its Hand. CheckCommand has to pass a line before RunCommand takes
 * it, because the handlers index their words without checking the count. A command that fails
 * throws, and the Driver's play loop turns the exception into a reported failure or another way
 * on.
 */
#include "drive/Commands.h"

#include "app/BaseGameState.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/core/Strings.h"
#include "engine/device/AppOptions.h"
#include "engine/device/Console.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSpace.h"
#include "support/app/LearnerVoice.h"

namespace Velquor {
namespace {

constexpr float DEFAULT_WAIT_SECONDS = 20;
// Used when the script gives no length; an option of the run can replace either number, see
// Driver::MonkeySeconds.
constexpr float DEFAULT_MONKEY_SECONDS = 60;

/// A line's arguments, read as what a command needs.
struct Arguments {
    // Borrowed from the script line, so an Arguments must not outlive the line that it was made
    // from.
    const std::vector<ScriptWord>& words;

    size_t Count() const { return words.size(); }
    const std::string& Text(size_t index) const { return words[index].text; }

    // Reads the first word only, so a target has to come first on its line. Quotes decide whether
    // the word is matched as text.
    ScreenTarget Target() const { return words[0].quoted ? ScreenTarget::Text(Text(0)) : ScreenTarget(Text(0)); }

    float Number(size_t index) const {
        const std::optional<float> number = Strings::ParseFloat(Text(index));
        if (!number) throw std::runtime_error(Text(index) + " is not a number");
        return *number;
    }

    // Fits only commands whose second word is a time: `wait "OK" 5` gives 5, `wait "OK"` gives 20.
    float Timeout() const { return Count() > 1 ? Number(1) : DEFAULT_WAIT_SECONDS; }

    // Throws on a third word instead of taking it as off, so a misspelt switch stops the script.
    bool Switch(size_t index, std::string_view on, std::string_view off) const {
        if (Text(index) != on && Text(index) != off)
            throw std::runtime_error(fmt::format("expected {} or {}", on, off));
        return Text(index) == on;
    }
};

void Wait(Driver& driver, Arguments arguments) {
    const ScreenTarget target = arguments.Target();
    if (!driver.RunUntil([&] { return target.IsVisible(); }, arguments.Timeout())) {
        throw std::runtime_error(target.ToString() + " did not appear");
    }
}

void Gone(Driver& driver, Arguments arguments) {
    const ScreenTarget target = arguments.Target();
    // A target that is absent already meets this condition, so the command does not prove that it
    // was ever there.
    if (!driver.RunUntil([&] { return !target.IsVisible(); }, arguments.Timeout())) {
        throw std::runtime_error(target.ToString() + " is still there");
    }
}

void State(Driver& driver, Arguments arguments) {
    if (!driver.RunUntil([&] { return CurrentStateName() == arguments.Text(0); }, arguments.Timeout())) {
        // Reads the state afresh, so the message names the one the app is in once the wait has run
        // out.
        throw std::runtime_error("the state is " + CurrentStateName());
    }
}

void Sleep(Driver& driver, Arguments arguments) {
    driver.RunFor(arguments.Number(0));
}

// Scripts count y from the top of the screen, while UiSpace counts it from the bottom. On a screen
// 720 high, `tap 100 50` becomes (100, 670). Driver's dump flips its rectangles in the same way,
// so their numbers can be used here.
Vec2 PointOf(Arguments arguments) {
    const Vec2 point(arguments.Number(0), UiSpace::Screen().size.y - arguments.Number(1));
    if (!UiSpace::Screen().Contains(point)) throw std::runtime_error("that point is off the screen");
    return point;
}

void Tap(Driver& driver, Arguments arguments) {
    // The number of words picks the form: one is a target, two are a point.
    if (arguments.Count() == 1) return driver.GetHand().Tap(arguments.Target());
    driver.GetHand().TapAt(PointOf(arguments));
}

void DoubleClick(Driver& driver, Arguments arguments) {
    if (arguments.Count() == 1) return driver.GetHand().DoubleTap(arguments.Target());
    driver.GetHand().DoubleTapAt(PointOf(arguments));
}

void Press(Driver& driver, Arguments arguments) {
    driver.GetHand().Hover(arguments.Target());
    driver.GetHand().Press();
}

void Release(Driver& driver, Arguments arguments) {
    Hand& hand = driver.GetHand();
    // Without a target the button is let go wherever the pointer is now.
    if (arguments.Count() > 0) hand.GlideTo(hand.Reach(arguments.Target()));
    hand.Release();
}

void Glide(Driver& driver, Arguments arguments) {
    Hand& hand = driver.GetHand();
    if (arguments.Count() == 1) return hand.GlideTo(hand.Reach(arguments.Target()));
    // Moves relative to the pointer, with down as positive: from (200, 300), `glide 30 10` ends at
    // (230, 290).
    hand.GlideTo(Input::MousePosition() + Vec2(arguments.Number(0), -arguments.Number(1)));
}

void Drag(Driver& driver, Arguments arguments) {
    Hand& hand = driver.GetHand();
    // Three words start with a target and four with a point, which shifts the offsets from words 1
    // and 2 to words 2 and 3.
    if (arguments.Count() == 3) return hand.Drag(arguments.Target(), {arguments.Number(1), -arguments.Number(2)});
    hand.DragFrom(PointOf(arguments), {arguments.Number(2), -arguments.Number(3)});
}

void Type(Driver& driver, Arguments arguments) {
    driver.GetHand().Type(arguments.Text(0));
}

void Hover(Driver& driver, Arguments arguments) {
    driver.GetHand().Hover(arguments.Target());
}

void Wheel(Driver& driver, Arguments arguments) {
    const float sideways = arguments.Count() > 2 ? arguments.Number(2) : 0;
    // The notches go to y with their sign unchanged, unlike the offsets of glide and drag.
    driver.GetHand().Wheel(arguments.Target(), {sideways, arguments.Number(1)});
}

void Key(Driver& driver, Arguments arguments) {
    driver.GetHand().SetKey(arguments.Text(0), arguments.Switch(1, "down", "up"));
}

void Focus(Driver& driver, Arguments arguments) {
    FrameLoop::SetFocused(arguments.Switch(0, "on", "off"));
    // Gives the app frames in which to take the change before the next line of the script runs.
    driver.RunFrames();
}

void Resize(Driver& driver, Arguments arguments) {
    Device::SetScreenSize(AppOptions::ParseSize(arguments.Text(0)));
    driver.RunFrames();
}

void RunConsole(Driver& driver, Arguments arguments) {
    if (!Console::Run(arguments.Text(0))) throw std::runtime_error("the console command is unknown or failed");
    driver.RunFrames();
}

void Comment(Driver& driver, Arguments arguments) {
    const std::string& comment = arguments.Text(0);
    // Opens the server's database anew at each check, so a comment stored during the wait is
    // found. The whole text has to match. Without a server of the driver's own, the query throws.
    const auto isKept = [&] {
        const std::vector<std::string> comments = driver.SessionCommentsOnServer();
        return std::ranges::find(comments, comment) != comments.end();
    };
    if (!driver.RunUntil(isKept, arguments.Timeout())) {
        throw std::runtime_error(fmt::format("the server keeps no comment \"{}\" on a session", comment));
    }
}

void Shot(Driver& driver, Arguments arguments) {
    driver.SavePicture(arguments.Text(0));
}

void Dump(Driver& driver, Arguments arguments) {
    driver.SaveDump(arguments.Text(0));
}

void Mic(Driver& driver, Arguments arguments) {
    // The microphone is simulated: it can be plugged in and out as well as fed.
    if (arguments.Text(0) == "on" || arguments.Text(0) == "off") {
        Microphone::SetSimulatedConnected(arguments.Switch(0, "on", "off"));
        return driver.RunFrames();
    }
    Microphone::FeedFile(arguments.Text(0));
    LearnerVoice::WaitUntilHeard(driver);
}

void Say(Driver& driver, Arguments arguments) {
    driver.SetLearnerSpeaking(true);
    // Lowers the flag on both returns and also when the speech throws; left up, it would mark the
    // app's later speech calls as the learner's.
    const ScopeGuard spoken([&driver] { driver.SetLearnerSpeaking(false); });
    // A quoted second word is spoken as it stands; an unquoted one names a target for SayShown.
    if (arguments.words[1].quoted) return LearnerVoice::Say(driver, arguments.Text(0), arguments.Text(1));
    LearnerVoice::SayShown(driver, arguments.Text(0), ScreenTarget(arguments.Text(1)));
}

void PlayMonkey(Driver& driver, Arguments arguments) {
    const double seconds = driver.MonkeySeconds(arguments.Count() > 0 ? arguments.Number(0) : DEFAULT_MONKEY_SECONDS);
    // Each call of MonkeySeed counts up, so with seed 7 the first monkey of a life gets 7 and the
    // second 8.
    Monkey(driver, driver.MonkeySeed()).Play(seconds);
}

struct Command {
    std::string_view name;
    std::string_view usage;
    size_t fewestArguments;
    size_t mostArguments;
    // Null for the commands that end a life of the app, which the process around it carries out;
    // such lines must not reach RunCommand.
    void (*run)(Driver&, Arguments);
};

// DescribeCommands lists the rows in this order. Names have to be unique, since the lookup stops
// at the first match. Both argument counts are inclusive and have to cover each form in the usage
// text.
constexpr Command COMMANDS[] = {
    {"wait", "TARGET [SECONDS]", 1, 2, Wait},
    {"gone", "TARGET [SECONDS]", 1, 2, Gone},
    {"state", "NAME [SECONDS]", 1, 2, State},
    {"sleep", "SECONDS", 1, 1, Sleep},
    {"tap", "TARGET | X Y", 1, 2, Tap},
    {"double-click", "TARGET | X Y", 1, 2, DoubleClick},
    {"press", "TARGET", 1, 1, Press},
    {"release", "[TARGET]", 0, 1, Release},
    {"glide", "DX DY | TARGET", 1, 2, Glide},
    {"drag", "TARGET DX DY | X Y DX DY", 3, 4, Drag},
    {"type", "\"text\"", 1, 1, Type},
    {"hover", "TARGET", 1, 1, Hover},
    {"wheel", "TARGET NOTCHES [SIDEWAYS]", 2, 3, Wheel},
    {"key", "NAME down|up", 2, 2, Key},
    {"focus", "on|off", 1, 1, Focus},
    {"size", "WxH", 1, 1, Resize},
    {"console", "\"command\"", 1, 1, RunConsole},
    {"mic", "FILE.wav | on | off", 1, 1, Mic},
    {"say", "LANGUAGE \"text\" | LANGUAGE TARGET", 2, 2, Say},
    {"monkey", "[SECONDS]", 0, 1, PlayMonkey},
    {"comment", "\"text\" [SECONDS]", 1, 2, Comment},
    {RESTART_COMMAND, "", 0, 0, nullptr},
    {QUIT_COMMAND, "", 0, 0, nullptr},
    {TERMINATE_COMMAND, "", 0, 0, nullptr},
    {"shot", "NAME", 1, 1, Shot},
    {"dump", "NAME", 1, 1, Dump},
};

// Gives a pointer into the constant table, or null for an unknown name.
const Command* FindCommand(std::string_view name) {
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    return command == std::end(COMMANDS) ? nullptr : command;
}

}  // namespace

std::string CurrentStateName() {
    const Ref<GameManager> game = GameManager::Instance;
    // Covers both a game manager that does not exist yet and one without a state, so the state
    // command can be used from the start.
    return game && game->CurrentState ? game->CurrentState->Name() : "none";
}

// Checks the count of the words but not their content: `sleep soon` passes here and throws when it
// runs, while `sleep` alone gives "expected: sleep SECONDS".
std::string CheckCommand(const ScriptLine& line) {
    const Command* command = FindCommand(line.command);
    if (!command) return "unknown command " + line.command;
    const size_t count = line.arguments.size();
    if (count >= command->fewestArguments && count <= command->mostArguments) return {};
    return fmt::format("expected: {} {}", command->name, command->usage);
}

// Needs a line that CheckCommand has accepted and whose command has a handler; neither is tested
// again here.
void RunCommand(Driver& driver, const ScriptLine& line) {
    FindCommand(line.command)->run(driver, {line.arguments});
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : COMMANDS) text += fmt::format("  {} {}\n", command.name, command.usage);
    return text;
}

}  // namespace Velquor
