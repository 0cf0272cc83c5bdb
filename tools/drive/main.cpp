// Plays the real app off screen from a script; docs/driver.md describes it. This process keeps the data folders and
// the server, and forks the app, so that `restart` can really kill it.

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <thread>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/core/DateTime.h"
#include "records/speech/CloudSpeech.h"
#include "support/Fixture.h"
#include "support/ServerTap.h"
#include "support/TemporaryFolder.h"

namespace Velquor {
namespace {

constexpr int EXIT_USAGE = 2;
/// A life that a fault stopped as it should.
constexpr int EXIT_STOPPED = 3;

/// How long a closed window may take to end the process.
constexpr double LONGEST_QUIT_SECONDS = 1;

/// What the lives of one run share.
struct SharedState {
    double elapsed = 0;
    FaultLog faultLog;
    /// When the window was closed or the signal sent, on the steady clock, or below zero.
    double quitAt = -1;
    /// Set by a life that is ready for its SIGTERM, which this process sends.
    std::atomic<bool> awaitsSignal = false;
    /// When the app's exit handlers were done. A sanitizer's leak check comes after them, and takes its own time.
    double exitedAt = -1;
};

SharedState* sharedState = nullptr;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Gives an exit code when the program should end at once. Of a repeated option the last counts.
std::optional<int> Parse(DriveOptions& options, const std::vector<std::string>& arguments) {
    CLI::App commandLine("Plays the app off screen from a script.", "velquor-drive");
    commandLine.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    commandLine.add_option("script", options.script, "One command a line")->required();
    commandLine.add_option("--out", options.out, "Folder for pictures and dumps");
    commandLine.add_option("--seed", options.seed, "For the app's and the server's random numbers");
    commandLine.add_option("--now", options.now, "The time at the start, in ISO 8601")->check([](const auto& text) {
        return DateTime::Parse(text) ? "" : "expected a time such as 2025-05-14T12:00:00Z";
    });
    commandLine.add_flag("--real-time", options.realTime, "Time runs at its true pace, also during requests");
    commandLine.add_option("--scene", options.scene, "Load this scene instead of starting the app");
    commandLine.add_flag("--managers", options.managers, "Start the app's managers before that scene");
    commandLine.add_option("--fixture", options.fixture, "Begin with the data in tests/fixtures/NAME/");
    commandLine.add_option("--monkey", options.monkeySeconds, "Seconds of game time for each monkey of the script");
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log");
    commandLine.add_option("--fault", options.fault, "One call goes wrong, as KIND@NUMBER, or count the calls")
        ->check([](const std::string& text) {
            try {
                FaultPlan::Parse(text);
                return std::string();
            } catch (const std::exception& error) {
                return std::string(error.what());
            }
        });
    options.app.AddTo(commandLine);
    commandLine.footer("Commands:\n" + DescribeCommands());
    try {
        commandLine.parse(std::vector(arguments.rbegin(), arguments.rend()));
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_USAGE;
    }
}

void CheckScript(const Script& script) {
    for (const ScriptLine& line : script.lines) {
        const std::string problem = CheckCommand(line);
        if (!problem.empty()) throw std::runtime_error(fmt::format("{}:{}: {}", line.file, line.number, problem));
    }
}

/// A life ends with the end of its lines, or is killed, or ends as a desktop ends it.
[[noreturn]] void Live(const DriveOptions& options, std::span<const ScriptLine> lines, bool isKilled,
                       std::optional<Ending> ending, SharedState& shared, FaultRole role = FaultRole::None) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Runs after the exit handlers and static destructors that the app adds from now on.
    sharedState = &shared;
    std::atexit([] { sharedState->exitedAt = SteadySeconds(); });
    int status = EXIT_FAILURE;
    Guarded([&] {
        Driver driver(options, shared.elapsed, role == FaultRole::None ? nullptr : &shared.faultLog, role);
        const PlayOutcome outcome = driver.Play(lines);
        if (outcome == PlayOutcome::Passed) status = EXIT_SUCCESS;
        if (outcome == PlayOutcome::Stopped) status = EXIT_STOPPED;
        shared.elapsed += driver.ElapsedSeconds();
        if (outcome == PlayOutcome::Passed && ending) {
            if (ending == Ending::Close) shared.quitAt = SteadySeconds();
            if (!driver.End(*ending, [&shared] { shared.awaitsSignal = true; })) status = EXIT_FAILURE;
        }
        std::fflush(nullptr);
        if (isKilled) _exit(status);
    });
    // A life of a run with a fault is a fork of this process, beside the tap's threads, which it does not have: what
    // they hold would look lost to the leak check at exit. It ends without exit handlers, as the other lives of such a
    // run do, once its app has shut down.
    if (!options.fault.empty()) {
        std::fflush(nullptr);
        _exit(status);
    }
    std::exit(status);
}

/// A life that starts the app once more and compares what it holds with what the server stored.
[[noreturn]] void CheckLife(const DriveOptions& options, SharedState& shared) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_FAILURE;
    Guarded([&] {
        Driver driver(options, shared.elapsed, &shared.faultLog, FaultRole::Resumes);
        if (driver.CheckAgainstServer()) status = EXIT_SUCCESS;
        shared.elapsed += driver.ElapsedSeconds();
        std::fflush(nullptr);
        _exit(status);
    });
    std::exit(status);
}

/// Waits for the app to end, and sends it the SIGTERM that it awaits. One that is still there long after its window
/// was closed is killed.
int WaitFor(pid_t app, SharedState& shared) {
    constexpr double LONGEST_HANG_SECONDS = 10;
    int status = 0;
    if (app < 0) throw std::system_error(errno, std::generic_category(), "fork");
    for (bool isKilled = false;;) {
        const pid_t ended = waitpid(app, &status, WNOHANG);
        if (ended < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
        if (ended == app) return status;
        if (shared.awaitsSignal.exchange(false)) {
            shared.quitAt = SteadySeconds();
            if (kill(app, SIGTERM) != 0) throw std::system_error(errno, std::generic_category(), "kill");
        }
        if (!isKilled && shared.quitAt >= 0 && SteadySeconds() - shared.quitAt > LONGEST_HANG_SECONDS) {
            fmt::print(stderr, "FAILED: the app hangs after its window was closed\n");
            isKilled = kill(app, SIGKILL) == 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/// The life's exit code, or -1 when it crashed. A life that quit and took too long to end fails.
int Await(pid_t app, SharedState& shared, bool isVerbose = false) {
    const int status = WaitFor(app, shared);
    if (WIFSIGNALED(status)) fmt::print(stderr, "FAILED: the app crashed ({})\n", strsignal(WTERMSIG(status)));
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (shared.quitAt < 0) return exitCode;

    const double ended = shared.exitedAt < 0 ? SteadySeconds() : shared.exitedAt;
    const double quitting = ended - std::exchange(shared.quitAt, -1);
    if (isVerbose) fmt::print(stderr, "The app ended {:.3f} s after its window was closed or the signal\n", quitting);
    if (quitting <= LONGEST_QUIT_SECONDS) return exitCode;
    fmt::print(stderr, "FAILED: the app took {:.2f} s to end after its window was closed or the signal\n", quitting);
    return EXIT_FAILURE;
}

bool EndsLife(const ScriptLine& line) {
    return line.command == RESTART_COMMAND || line.command == QUIT_COMMAND || line.command == TERMINATE_COMMAND;
}

/// How the life that ends at that line ends, if a desktop ends it.
std::optional<Ending> EndingAt(std::vector<ScriptLine>::const_iterator line, const std::vector<ScriptLine>& lines) {
    if (line == lines.end()) return std::nullopt;
    if (line->command == QUIT_COMMAND) return Ending::Close;
    if (line->command == TERMINATE_COMMAND) return Ending::Signal;
    return std::nullopt;
}

SharedState& MakeSharedState() {
    void* shared = mmap(nullptr, sizeof(SharedState), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    return *new (shared) SharedState();
}

bool PlayLives(const DriveOptions& options, const std::vector<ScriptLine>& lines) {
    SharedState& shared = MakeSharedState();
    for (auto first = lines.begin();;) {
        const auto last = std::ranges::find_if(first, lines.end(), EndsLife);
        const bool isKilled = last != lines.end() && last->command == RESTART_COMMAND;
        const std::optional<Ending> ending = EndingAt(last, lines);
        shared.exitedAt = -1;
        const pid_t app = fork();
        if (app == 0) Live(options, {first, last}, isKilled, ending, shared);
        if (Await(app, shared, options.verbose) != EXIT_SUCCESS) return false;
        if (last == lines.end()) return true;
        first = last + 1;
    }
}

/// The journey's own restarts part it into lives, played one after the other as without a fault. The fault meets
/// one of them through a tap in front of the server. When it stops the journey, the app is killed and started again,
/// with nothing going wrong, and that life's lines have to go on to their end; the lives after it follow as written.
bool PlayWithFault(DriveOptions options, const std::vector<ScriptLine>& lines) {
    const FaultPlan plan = FaultPlan::Parse(options.fault);
    SharedState& shared = MakeSharedState();
    FaultLog& log = shared.faultLog;
    ServerTap tap(options.app.server);
    options.app.server = tap.Address();
    if (plan.callNumber > 0) {
        const auto struck = [&log](const std::string& path) {
            fmt::format_to_n(log.struckPath, sizeof log.struckPath - 1, "{}", path);
            log.isLearnerVoiceStruck = path == CloudSpeech::SYNTHESIS_PATH && log.isLearnerSpeaking;
            log.isStruck = true;
        };
        tap.Fail(plan.callNumber, plan.fault, {.struck = struck, .held = [&log](bool isHeld) { log.isHeld = isHeld; }});
    }
    const auto tellCalls = [&] {
        const std::vector<ServerTap::Call> calls = tap.Calls();
        if (plan.callNumber == 0) {
            for (size_t index = 0; index < calls.size(); ++index) fmt::print("{:4} {}\n", index + 1, calls[index].path);
        }
        fmt::print("The journey made {} calls.\n", calls.size());
        if (plan.callNumber > 0 && !log.isStruck)
            fmt::print("The journey made fewer than {} calls.\n", plan.callNumber);
    };

    bool isPlayedOut = false;
    for (auto first = lines.begin();;) {
        const auto last = std::ranges::find_if(first, lines.end(), EndsLife);
        const bool isRestarted = last != lines.end() && last->command == RESTART_COMMAND;
        const std::optional<Ending> ending = EndingAt(last, lines);
        const std::span<const ScriptLine> life{first, last};
        const FaultRole role = isPlayedOut ? FaultRole::Follows : FaultRole::Meets;
        // What is printed before a fork would be printed by the child too.
        std::fflush(nullptr);
        pid_t app = fork();
        if (app == 0) Live(options, life, role == FaultRole::Meets || isRestarted, ending, shared, role);
        const int status = Await(app, shared);
        if (role == FaultRole::Meets && (log.isStruck || last == lines.end())) {
            // The fault has played out in this life, or it never came.
            isPlayedOut = true;
            if (log.isStruck) {
                fmt::print("Call {} went wrong ({}): {}\n", plan.callNumber, plan.KindName(), log.struckPath);
            }
            if (status != EXIT_STOPPED && status != EXIT_SUCCESS) {
                tellCalls();
                return false;
            }
            tap.Restore(LoopbackServer::ANY_PATH);
            if (status == EXIT_STOPPED) {
                std::fflush(nullptr);
                app = fork();
                if (app == 0) Live(options, life, isRestarted, ending, shared, FaultRole::Resumes);
                if (Await(app, shared) != EXIT_SUCCESS) {
                    tellCalls();
                    return false;
                }
                // The lives after one that could not reach its end would start from what it left undone.
                if (log.isJourneyEnded) break;
            }
        } else if (status != EXIT_SUCCESS) {
            tellCalls();
            return false;
        } else if (log.isJourneyEnded) {
            break;
        }
        if (last == lines.end()) break;
        first = last + 1;
    }
    tellCalls();
    // Whether or not the fault stopped the journey, a learner who starts the app again finds all that the server kept.
    if (plan.callNumber == 0 || options.serverData.empty()) return true;
    std::fflush(nullptr);
    const pid_t app = fork();
    if (app == 0) CheckLife(options, shared);
    return Await(app, shared) == EXIT_SUCCESS;
}

int Drive(std::vector<std::string> arguments) {
    DriveOptions options;
    if (const auto exitCode = Parse(options, arguments)) return *exitCode;
    const Script script = Script::Read(options.script);
    CheckScript(script);
    arguments.insert(arguments.begin(), script.options.begin(), script.options.end());
    if (const auto exitCode = Parse(options, arguments)) return *exitCode;

    const TemporaryFolder scratch;
    if (options.app.dataDir.empty()) options.app.dataDir = scratch / "app";
    if (!options.fixture.empty()) InstallFixture(options.fixture, options.app.dataDir, scratch / "server");

    std::optional<LocalServer> server;
    if (options.app.server.empty() && LocalServer::IsBuilt()) {
        options.app.server =
            server.emplace(LocalServer::Options{scratch / "server", options.seed, options.now}).Address();
        options.serverData = scratch / "server";
    }
    options.detours = script.detours;
    const bool passes = options.fault.empty() ? PlayLives(options, script.lines) : PlayWithFault(options, script.lines);
    return passes ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Velquor

int main(int argc, char** argv) {
    // A run is silent, and listens to no real microphone.
    setenv("SDL_AUDIODRIVER", "dummy", false);
    try {
        return Velquor::Drive({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED {}\n", error.what());
        return EXIT_FAILURE;
    }
}
