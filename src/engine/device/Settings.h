#pragma once

// Values that belong to one installation and never to the build, such as tokens and keys. The setting "editor_token"
// is the environment variable VELQUOR_EDITOR_TOKEN or, failing that, the line `editor_token = ...` of settings.conf in
// the configuration folder. Main thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace Velquor::Settings {

/// Reads `name = value` lines; those that start with "#" are comments. A missing file means no settings.
void Load(const std::filesystem::path& file);

std::string Get(std::string_view name, std::string_view fallback = "");

}  // namespace Velquor::Settings
