#pragma once

// The downloaded pictures on disk, each in a file named by a hash of its address. Main thread.

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"

namespace Velquor::ImageCache {

/// Where the picture is or would be kept, below the app's cache folder.
std::filesystem::path FileOf(std::string_view url);

bool IsCached(std::string_view url);
/// When the picture was fetched, in UTC. None when it is not cached.
std::optional<DateTime> CreationTime(std::string_view url);
void Remove(std::string_view url);

/// Safe on any thread. A failure is logged, since the picture can be shown all the same.
void Store(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Velquor::ImageCache
