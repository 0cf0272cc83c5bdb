/*
 * Maps an address to a file below the cache folder and uses that file's modification time as the
 * time of the fetch. Store writes the file and then stamps it, and CreationTime reads the stamp
 * back.
 */
#include "engine/net/ImageCache.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/device/AppOptions.h"

namespace Velquor::ImageCache {
namespace {

constexpr int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;

}  // namespace

std::filesystem::path FileOf(std::string_view url) {
    // A hex digest has a fixed length and no slashes, so any address yields a valid file name.
    const std::unique_ptr<char, decltype(&g_free)> hash(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(url.data()), url.size()),
        g_free);
    return AppOptions::Current().CacheFolder() / "images" / hash.get();
}

bool IsCached(std::string_view url) {
    return CreationTime(url).has_value();
}

std::optional<DateTime> CreationTime(std::string_view url) {
    struct stat status{};
    if (stat(FileOf(url).c_str(), &status) != 0) return std::nullopt;
    return DateTime::FromUnixMilliseconds(status.st_mtim.tv_sec * 1000 +
                                          status.st_mtim.tv_nsec / NANOSECONDS_PER_MILLISECOND);
}

void Remove(std::string_view url) {
    // Taking an error code keeps a missing file from throwing.
    std::error_code absent;
    std::filesystem::remove(FileOf(url), absent);
}

void Store(const std::filesystem::path& file, std::string_view bytes) {
    try {
        Files::WriteAtomically(file, bytes);
    } catch (const std::system_error& error) {
        Log::Warning("Cannot cache a picture: {}", error.what());
        return;
    }
    // Callers compare the file's time with times from the server, so it has to follow the app's clock.
    const int64_t now = WallClock::UnixMilliseconds();
    // 1500 ms become 1 s and 500,000,000 ns.
    const timespec time{.tv_sec = now / 1000, .tv_nsec = now % 1000 * NANOSECONDS_PER_MILLISECOND};
    // The second entry is the modification time, which CreationTime reads.
    const timespec times[] = {time, time};
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

}  // namespace Velquor::ImageCache
