#include "engine/core/AssetFiles.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Files.h"

namespace Velquor::AssetFiles {
namespace {

namespace fs = std::filesystem;

std::mutex foldersMutex;

std::vector<fs::path>& KnownFolders() {
    static auto* folders = new std::vector<fs::path>{ProgramFolder().parent_path() / "share/velquor"};
    return *folders;
}

std::vector<fs::path> Folders() {
    const std::lock_guard lock(foldersMutex);
    return KnownFolders();
}

bool StaysInside(std::string_view name) {
    const fs::path path(name);
    return name.find('\0') == std::string_view::npos && !path.is_absolute() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddFolder(fs::path folder) {
    const std::lock_guard lock(foldersMutex);
    KnownFolders().insert(KnownFolders().begin(), std::move(folder));
}

std::optional<fs::path> Find(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    for (const fs::path& folder : Folders()) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / name, ignored)) return folder / name;
    }
    return std::nullopt;
}

std::string Read(std::string_view name) {
    if (!StaysInside(name)) throw AssetError(std::string(name) + ": lies outside the assets folder");
    const auto path = Find(name);
    auto bytes = path ? Files::Read(*path) : std::nullopt;
    if (!bytes) throw AssetError(std::string(name) + (path ? ": cannot be read" : ": no such asset"));
    return std::move(*bytes);
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            const std::string name = entry.path().lexically_relative(root).string();
            if (entry.is_regular_file() && name.ends_with(suffix)) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace Velquor::AssetFiles
