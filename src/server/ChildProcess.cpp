#include "server/ChildProcess.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string_view>

extern char** environ;

namespace Velquor::Server {
namespace {

/// Where a program is looked for when the environment names no PATH.
constexpr const char* DEFAULT_PATH = "/usr/local/bin:/usr/bin:/bin";
constexpr int EXIT_NOT_STARTED = 127;

struct Origin {
    std::vector<std::string> environment;
    rlimit files{};
};

std::optional<Origin>& KeptOrigin() {
    static std::optional<Origin> origin;
    return origin;
}

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

std::vector<std::string> WithVariables(std::vector<std::string> environment,
                                       const std::vector<std::string>& variables) {
    std::erase_if(environment, [&](const std::string& variable) {
        return std::ranges::any_of(variables, [&](const std::string& set) { return NameOf(set) == NameOf(variable); });
    });
    environment.insert(environment.end(), variables.begin(), variables.end());
    return environment;
}

bool IsRunnable(const std::string& path) {
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> Find(const std::string& program, const std::vector<std::string>& environment) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos) return IsRunnable(program) ? std::optional(program) : std::nullopt;
    std::string_view folders = DEFAULT_PATH;
    for (const std::string& variable : environment) {
        if (NameOf(variable) == "PATH") folders = std::string_view(variable).substr(sizeof "PATH");
    }
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string_view folder = folders.substr(start, end - start);
        const std::string candidate = fmt::format("{}/{}", folder.empty() ? "." : folder, program);
        if (IsRunnable(candidate)) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

/// In the child, between the fork and the program: only calls that are safe in a copy of a process with other threads.
/// A failure is written to `failures` as its errno.
[[noreturn]] void BecomeChild(const char* path, char* const* arguments, char* const* environment,
                              std::array<int, 3> standard, int failures, const rlimit& files) {
    ::setpgid(0, 0);
    // Each is first moved above the standard three, so that none is overwritten by another's move into place.
    for (int& fd : standard) fd = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    bool placed = true;
    for (int target = 0; target < 3; ++target)
        placed = placed && standard[target] >= 0 && ::dup2(standard[target], target) == target;

    // What is left of the server's descriptors goes, even one that was opened without close-on-exec. The pipe that
    // reports a failure closes itself as the program starts.
    if (placed && ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        rlimit open{};
        ::getrlimit(RLIMIT_NOFILE, &open);
        for (rlim_t fd = STDERR_FILENO + 1; fd < open.rlim_cur; ++fd) {
            if (static_cast<int>(fd) != failures) ::close(static_cast<int>(fd));
        }
    }
    if (placed && ::setrlimit(RLIMIT_NOFILE, &files) == 0) {
        struct sigaction defaults{};
        defaults.sa_handler = SIG_DFL;
        for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &defaults, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(path, arguments, environment);
    }
    const int failure = errno;
    [[maybe_unused]] const ssize_t written = ::write(failures, &failure, sizeof failure);
    ::_exit(EXIT_NOT_STARTED);
}

}  // namespace

void Descriptor::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

void ChildProcess::KeepOrigin(std::vector<std::string> environment) {
    Origin origin{.environment = std::move(environment)};
    ::getrlimit(RLIMIT_NOFILE, &origin.files);
    KeptOrigin() = std::move(origin);
}

std::optional<pid_t> ChildProcess::Start(const std::vector<std::string>& arguments, int input, int output,
                                         const std::vector<std::string>& variables) {
    Origin origin;
    if (KeptOrigin()) {
        origin = *KeptOrigin();
    } else {
        origin.environment = CurrentEnvironment();
        ::getrlimit(RLIMIT_NOFILE, &origin.files);
    }
    const std::vector<std::string> environment = WithVariables(std::move(origin.environment), variables);
    if (arguments.empty()) return std::nullopt;
    const auto path = Find(arguments[0], environment);
    if (!path) return std::nullopt;

    const Descriptor errors(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    std::array<int, 2> failure{-1, -1};
    if (errors.Get() < 0 || ::pipe2(failure.data(), O_CLOEXEC) != 0) return std::nullopt;
    Descriptor failureRead(failure[0]), failureWrite(failure[1]);

    // Made before the fork: the child may not allocate.
    std::vector<std::string> argumentCopies = arguments;
    std::vector<std::string> variableCopies = environment;
    std::vector<char*> argumentPointers, variablePointers;
    for (std::string& argument : argumentCopies) argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
    for (std::string& variable : variableCopies) variablePointers.push_back(variable.data());
    variablePointers.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        BecomeChild(path->c_str(), argumentPointers.data(), variablePointers.data(), {input, output, errors.Get()},
                    failureWrite.Get(), origin.files);
    }
    // Also here, so that the group is there before the caller may end it.
    ::setpgid(child, child);
    failureWrite.Close();
    // Nothing comes once the program has started in place of the child.
    int failed = 0;
    ssize_t count = -1;
    do {
        count = ::read(failureRead.Get(), &failed, sizeof failed);
    } while (count < 0 && errno == EINTR);
    if (count == 0) return child;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
}

}  // namespace Velquor::Server
