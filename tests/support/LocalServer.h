#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velquor {

/// The real `velquor-server` on a free loopback port. It ends with this object, and also when the thread that started
/// it is killed.
class LocalServer {
public:
    static constexpr unsigned DEFAULT_SEED = 1;
    /// Where the calendar of a `ManualEngine` starts.
    static constexpr const char* DEFAULT_NOW = "2025-05-14T12:00:00Z";

    struct Options {
        std::filesystem::path dataDir;
        unsigned seed = DEFAULT_SEED;
        std::string now = DEFAULT_NOW;
        /// More options of the server's command line.
        std::vector<std::string> arguments;
        /// The limits of open files that it starts with, soft and hard, when they are not this process's.
        std::optional<std::pair<uint64_t, uint64_t>> fileLimits;
        /// Variables ("NAME=value") of its environment in place of this process's of the same name.
        std::vector<std::string> environment;
    };

    static bool IsBuilt();

    /// Returns once the server listens. Throws `std::runtime_error` when it does not come up.
    explicit LocalServer(const Options& options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Such as "http://127.0.0.1:40123", or "https://..." when it speaks TLS.
    const std::string& Address() const { return _address; }

    /// Whether the server's memory figures mean what they say: a build with the address sanitiser holds what it frees
    /// in a quarantine, so its memory grows with every large buffer let go.
    static constexpr bool MEASURES_MEMORY =
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        false;
#else
        true;
#endif
#else
        true;
#endif

    pid_t Process() const { return _process; }

    /// The memory that the server holds now.
    int64_t ResidentBytes() const;
    /// The most that it has held at once since it started.
    int64_t PeakResidentBytes() const;

private:
    void Stop();

    pid_t _process = -1;
    int _output = -1;
    std::string _address;
};

}  // namespace Velquor
