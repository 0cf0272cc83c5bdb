#pragma once

// Credentials at rest: in the desktop's keyring, or in a file that only its owner can read where no keyring answers.
// Every change is stored at once. Main thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace Velquor::SecretStore {

enum class Keyring { Never, WhenRunning };

/// Reads the stored secrets. Before that they live in memory only.
void Open(std::filesystem::path fallbackFile, Keyring keyring);

/// Empty when absent.
std::string Get(std::string_view key);
/// An empty value deletes the secret.
void Set(std::string_view key, std::string_view value);

}  // namespace Velquor::SecretStore
