#pragma once

// Small values that outlast a run. A key that is absent, or holds another type, reads as the fallback. Changes reach
// the disk with `Save`. Credentials belong in `SecretStore`. Main thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace Velquor::Preferences {

/// Replaces all values with those of a file, which `Save` writes from then on. Before that they live in memory only.
void Open(std::filesystem::path file);
/// Replaces the file atomically when anything has changed. A failure is logged, and the next save tries again.
void Save();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

}  // namespace Velquor::Preferences
