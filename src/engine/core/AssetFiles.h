#pragma once

// Finds the files that ship with a program. Safe on any thread.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velquor {

/// An asset is missing, malformed or inconsistent. The text names the file and, where there is one, the line.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace AssetFiles {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Adds a folder that is searched before those known so far. The first is ../share/velquor, seen from the program.
void AddFolder(std::filesystem::path folder);

/// The file behind a name such as "images/logo.png". None when it is missing or would lie outside the folders.
std::optional<std::filesystem::path> Find(std::string_view name);

/// The file's bytes. Throws `AssetError`.
std::string Read(std::string_view name);

/// The names of all files below a folder that end in `suffix`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

}  // namespace AssetFiles
}  // namespace Velquor
