#pragma once

// The calendar's clock, behind `DateTime::UtcNow` and `DateTime::Now`. Any thread may read or redirect it.

#include <cstdint>
#include <functional>

namespace Velquor::WallClock {

struct Reading {
    int64_t unixMilliseconds = 0;
    /// Local time minus UTC.
    int utcOffsetSeconds = 0;
};

Reading Read();
int64_t UnixMilliseconds();
int64_t UnixSeconds();
int UtcOffsetSeconds();

/// Replaces the system's clock and time zone; an empty source restores them. The source is called on the reading
/// thread and must not read this clock.
void SetSource(std::function<Reading()> source);

}  // namespace Velquor::WallClock
