/*
 * Takes each reading from the injected source if there is one, and otherwise from the system.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace Velquor::WallClock {
namespace {

std::mutex sourceMutex;
std::function<Reading()> injectedSource;

Reading ReadSystem() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {duration_cast<milliseconds>(now.time_since_epoch()).count(), static_cast<int>(local.tm_gmtoff)};
}

}  // namespace

Reading Read() {
    // Held while the source runs, so a source that read this clock would lock the same mutex
    // twice.
    const std::scoped_lock lock(sourceMutex);
    return injectedSource ? injectedSource() : ReadSystem();
}

int64_t UnixMilliseconds() {
    return Read().unixMilliseconds;
}

int64_t UnixSeconds() {
    // Rounds down also before 1970: -1 ms gives second -1, where a plain division would give 0.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(UnixMilliseconds())).count();
}

int UtcOffsetSeconds() {
    return Read().utcOffsetSeconds;
}

void SetSource(std::function<Reading()> source) {
    const std::scoped_lock lock(sourceMutex);
    injectedSource = std::move(source);
}

}  // namespace Velquor::WallClock
