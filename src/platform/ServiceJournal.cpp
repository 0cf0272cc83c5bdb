/*
 * Appends events as JSON lines, one file for each service. `Append` opens the file anew for each
 * line, after `MakeRoom` has seen to its folder and size.
 */
#include "platform/ServiceJournal.h"

#include <fstream>
#include <mutex>

#include "engine/core/DateTime.h"
#include "engine/device/AppOptions.h"

namespace Velquor::ServiceJournal {
namespace {

namespace fs = std::filesystem;

void MakeRoom(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    // An error here usually means there is no file yet, so the folder is made and opened to its
    // owner alone.
    if (error) {
        fs::create_directories(file.parent_path(), error);
        fs::permissions(file.parent_path(), fs::perms::owner_all, error);
    } else if (size > MAX_FILE_BYTES) {
        // The rename replaces an earlier old file, so one past generation is kept.
        fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), error);
    }
}

}  // namespace

fs::path Folder() {
    return AppOptions::Current().DataFolder() / "services";
}

fs::path FileOf(std::string_view service) {
    return (Folder() / service).replace_extension(".jsonl");
}

void Append(std::string_view service, std::string_view type, const Json::Object& details) {
    if (!AppOptions::IsApplied()) return;
    Json line = Json::Object{{"time", DateTime::UtcNow().ToIso8601()}, {"type", type}};
    for (const auto& [name, value] : details) line.Set(name, value);

    static std::mutex mutex;
    // The lock spans the size check, the rename and the write, so no thread moves a file while
    // another writes to it.
    const std::scoped_lock lock(mutex);
    const fs::path file = FileOf(service);
    MakeRoom(file);
    std::ofstream(file, std::ios::app) << line.Write() << '\n';
}

}  // namespace Velquor::ServiceJournal
