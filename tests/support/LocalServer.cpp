/*
 * Runs the server program as a child process, learns its address from what it prints, and kills it
 * in the end. The constructor makes a pipe, spawns the child with the write end as its standard
 * output, and blocks until a line with an address arrives or the start has failed. The process id
 * and the read end of the pipe are the state that the other methods share.
 */
#include "support/LocalServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string_view>

#include "engine/core/AssetFiles.h"

extern char** environ;

namespace Velquor {
namespace {

constexpr int START_TIMEOUT_MILLISECONDS = 60'000;

std::filesystem::path Program() {
    return AssetFiles::ProgramFolder() / "velquor-server";
}

pid_t Spawn(std::vector<std::string> arguments, int output, const LocalServer::Options& options) {
    // Both pointer arrays are complete before the fork, because the child of a process with
    // several threads must not allocate before it calls `execve`. They point into `arguments` and
    // `variables`, which must not change from here on.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const auto nameOf = [](std::string_view variable) { return variable.substr(0, variable.find('=')); };
    std::vector<std::string> variables = options.environment;
    for (char** variable = environ; *variable; ++variable) {
        // With "TZ=UTC" in the options, this process's own "TZ=..." is left out and its other
        // variables are passed on.
        if (std::ranges::none_of(options.environment,
                                 [&](const auto& set) { return nameOf(set) == nameOf(*variable); }))
            variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    const auto& fileLimits = options.fileLimits;

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (fileLimits) {
        const rlimit files{.rlim_cur = fileLimits->first, .rlim_max = fileLimits->second};
        // A refused limit ends the child, which closes the pipe, so `ReadAddress` comes back empty
        // and the constructor throws.
        if (setrlimit(RLIMIT_NOFILE, &files) != 0) _exit(EXIT_FAILURE);
    }
    // A parent that died before the `prctl` call sends no death signal any more. The child then
    // has another parent and gives up here.
    if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0)
        execve(pointers[0], pointers.data(), environment.data());
    _exit(EXIT_FAILURE);
}

/// Empty when the output ends or stalls before it names an address.
std::string ReadAddress(int input) {
    std::string line;
    pollfd waiting{.fd = input, .events = POLLIN};
    // The timeout starts anew with every byte. A read of 0 bytes means that the child has closed
    // its output.
    for (char byte = 0; poll(&waiting, 1, START_TIMEOUT_MILLISECONDS) > 0 && read(input, &byte, 1) == 1;) {
        line += byte;
        const size_t start = line.find("http");
        if (byte == '\n' && start != std::string::npos) {
            return line.substr(start, line.find_first_of(" \n", start) - start);
        }
    }
    return {};
}

}  // namespace

bool LocalServer::IsBuilt() {
    return std::filesystem::exists(Program());
}

LocalServer::LocalServer(const Options& options) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    _output = ends[0];
    std::vector<std::string> arguments{
        Program().string(),           "--port", "0",        "--data-dir", options.dataDir.string(), "--seed",
        std::to_string(options.seed), "--now",  options.now};
    std::ranges::copy(options.arguments, std::back_inserter(arguments));
    _process = Spawn(arguments, ends[1], options);
    // While this process held a write end too, the pipe would not end with the child, and a failed
    // start would take the whole timeout.
    close(ends[1]);

    _address = ReadAddress(_output);
    if (_address.empty()) {
        // A constructor that throws gets no destructor call, so the child and the pipe are cleared
        // up here.
        Stop();
        throw std::runtime_error(Program().string() + " did not start");
    }
}

int64_t LocalServer::ResidentBytes() const {
    int64_t mappedPages = 0;
    int64_t residentPages = 0;
    if (!(std::ifstream(fmt::format("/proc/{}/statm", _process)) >> mappedPages >> residentPages)) {
        throw std::runtime_error(Program().string() + " has ended");
    }
    return residentPages * sysconf(_SC_PAGESIZE);
}

int64_t LocalServer::PeakResidentBytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", _process));
    for (std::string name; status >> name;) {
        int64_t kilobytes = 0;
        // The kernel gives this figure in units of 1024 bytes. An ended process that nobody has
        // waited for has no such line, so the loop runs out and the call throws.
        if (name == "VmHWM:" && status >> kilobytes) return kilobytes * 1024;
    }
    throw std::runtime_error(Program().string() + " has ended");
}

LocalServer::~LocalServer() {
    Stop();
}

void LocalServer::Stop() {
    // After a failed fork the id is -1, and `kill` would take that as every process it may signal.
    // The wait keeps a killed child from staying on as a zombie.
    if (_process > 0) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }
    close(_output);
}

}  // namespace Velquor
