#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "server/Application.h"
#include "server/ChildProcess.h"
#include "server/Heaps.h"
#include "server/http/HttpListener.h"
#include "server/speech/Espeak.h"

extern char** environ;

namespace Velquor::Server {
namespace {

constexpr int DEFAULT_PORT = 8470;
constexpr int HIGHEST_PORT = 65535;
constexpr int EXIT_USAGE = 2;
/// The C library's heaps, where the server runs on them (under a sanitiser: elsewhere it runs on an allocator that
/// caches freed blocks for each thread, and these settings are left alone). Left to itself, each of the many threads
/// that answer gets a heap of its own and keeps what it has freed, so that every recognition heard on a thread that had
/// none grew the server by some 15 MB for good. With fewer heaps than the searches that a recognition runs side by
/// side, though, they wait for each other's allocations: with two, a stream of recognitions took a quarter longer each.
/// With 16 it took 0.37 to 0.63 s a recognition where the allocator that caches per thread took 0.32 to 0.49 s. A
/// recognition hands its freed memory back when it ends, so the server stays as flat with these.
constexpr int HEAPS = 16;
/// A block of this size or more, such as a synthesis, its reply or a picture's body, is mapped on its own and given
/// back to the system as soon as it is freed. In the heaps, those of replies still being written would keep the space
/// that the ones freed around them left, and the server would grow by much more than it holds. The allocator that
/// caches per thread keeps blocks of the same size apart.
constexpr int SEPARATE_BLOCK = 1024 * 1024;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

constexpr const char* SLICES = "G_SLICE";
constexpr const char* SLICES_IN_THE_HEAP = "always-malloc";
/// Carries what the server was started with across its start again: empty when it had no setting of its slices,
/// otherwise "=" and that setting.
constexpr const char* FORMER_SLICES = "VELQUOR_SERVER_FORMER_G_SLICE";

/// GLib keeps the small blocks of its objects, such as a form's parts, in slabs of its own, which hold what was freed
/// for good: beyond the reach of the heap's trim. It reads how to allocate them as it loads, before `main`, so the
/// server starts itself again with them in the heap.
void KeepSlicesInTheHeap(char** argv) {
    if (Environment(SLICES) == SLICES_IN_THE_HEAP) return;
    const char* former = std::getenv(SLICES);
    setenv(FORMER_SLICES, former ? fmt::format("={}", former).c_str() : "", 1);
    setenv(SLICES, SLICES_IN_THE_HEAP, 1);
    execv("/proc/self/exe", argv);
    // Where that fails the server goes on, with what its forms leave.
    if (former) setenv(SLICES, std::string(std::getenv(FORMER_SLICES) + 1).c_str(), 1);
    if (!former) unsetenv(SLICES);
    unsetenv(FORMER_SLICES);
}

/// The environment that the server was started with, before it set its slices: its children's, which have no use for
/// the setting, and are not to take it from the server.
std::vector<std::string> StartingEnvironment() {
    const char* former = std::getenv(FORMER_SLICES);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        const std::string_view name = text.substr(0, text.find('='));
        if (former && (name == SLICES || name == FORMER_SLICES)) continue;
        variables.emplace_back(text);
    }
    if (former && *former == '=') variables.push_back(fmt::format("{}{}", SLICES, former));
    return variables;
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path shared = Environment("XDG_DATA_HOME");
    const std::filesystem::path home = Environment("HOME");
    return (shared.is_absolute() ? shared : home / ".local/share") / "velquor-server";
}

void StartClockAt(const std::string& text) {
    using namespace std::chrono;
    const auto start = DateTime::Parse(text);
    if (!start) throw CLI::ValidationError("--now", "expected a time such as 2026-03-11T10:00:00Z");
    WallClock::SetSource([startMs = start->ToUnixMilliseconds(), started = steady_clock::now()] {
        return WallClock::Reading{startMs + duration_cast<milliseconds>(steady_clock::now() - started).count()};
    });
}

/// Before there are other threads, as eSpeak NG's start needs.
void StartSpeech() {
    try {
        Espeak::Start();
    } catch (const std::runtime_error& error) {
        Log::Warning("{}; speech will be tried again when it is asked for", error.what());
    }
}

void Serve(int port, const std::filesystem::path& dataFolder, const std::optional<TlsFiles>& tls) {
    // Transcripts are private.
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(dataFolder);
    StartSpeech();
    const Application application({.databaseFile = dataFolder / "server.sqlite",
                                   .speechKey = Environment("VELQUOR_SPEECH_KEY"),
                                   .editorToken = Environment("VELQUOR_EDITOR_TOKEN"),
                                   .initialData = dataFolder / "initial"});

    HttpListener listener(application.Routes(), port, tls);
    fmt::print("Listening on {}\n", listener.Address());
    std::fflush(stdout);
    listener.Run();
}

}  // namespace
}  // namespace Velquor::Server

int main(int argc, char** argv) {
    using namespace Velquor;
    Server::KeepSlicesInTheHeap(argv);
    Server::ChildProcess::KeepOrigin(Server::StartingEnvironment());
    Server::HttpListener::RaiseFileLimit();
    Server::Heaps::SetUp(Server::HEAPS, Server::SEPARATE_BLOCK);
    int port = Server::DEFAULT_PORT;
    std::string dataFolder = Server::DefaultDataFolder();
    Server::TlsFiles tls;

    CLI::App commandLine("Everything that Velquor calls, on this machine.", "velquor-server");
    commandLine.add_option("--port", port, "Port on the loopback interface; 0 picks a free one")
        ->check(CLI::Range(0, Server::HIGHEST_PORT))
        ->capture_default_str();
    commandLine.add_option("--data-dir", dataFolder, "Where accounts and progress are kept")->capture_default_str();
    CLI::Option* certificate =
        commandLine.add_option("--certificate", tls.certificate, "Speaks TLS with this PEM certificate")
            ->check(CLI::ExistingFile);
    CLI::Option* key =
        commandLine.add_option("--key", tls.key, "The certificate's private key, a PEM file")->check(CLI::ExistingFile);
    certificate->needs(key);
    key->needs(certificate);
    commandLine.add_option_function<uint32_t>("--seed", Random::Seed, "Fixes the draws, though never the tokens");
    commandLine.add_option_function<std::string>("--now", Server::StartClockAt, "Where the clock starts, in UTC");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : Server::EXIT_USAGE;
    }

    // A signal ends the server, which has nothing left to save. It gets any further only by failing.
    const auto speaksTls = certificate->count() > 0 ? std::optional(tls) : std::nullopt;
    Guarded([&] { Server::Serve(port, dataFolder, speaksTls); });
    return EXIT_FAILURE;
}
