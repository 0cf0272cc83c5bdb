#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velquor::Files {

/// A whole file, or none when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces a file so that a kill at any moment leaves the old or the new content. Makes missing folders. Only the
/// owner can read the result. Throws `std::system_error`.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Velquor::Files
