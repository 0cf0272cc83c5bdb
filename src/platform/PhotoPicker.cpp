/*
 * Lets one picture be chosen at a time and reads the size and type of picture files. `PickImage`
 * uses the preselected path if there is one, and otherwise runs the file dialog on a worker, where
 * its blocking wait does not hold up the caller's thread. The MIME filter is first expanded into
 * the types and name patterns that the dialog programs understand. An empty path means no choice
 * at each step, and `PickImage` turns it into none at the end.
 */
#include "platform/PhotoPicker.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/flow/Threads.h"
#include "engine/flow/Waits.h"
#include "engine/render/Bitmap.h"

namespace Velquor::PhotoPicker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG";

bool isBusy = false;
std::optional<fs::path> preselected;

constexpr std::string_view MIME_GLOBS = "/usr/share/mime/globs2";

bool Covers(std::string_view mimeFilter, std::string_view mimeType) {
    for (const std::string& wanted : Strings::SplitWords(mimeFilter)) {
        const bool anySubtype = wanted.ends_with("/*");
        if (anySubtype ? mimeType.starts_with(wanted.substr(0, wanted.size() - 1)) : mimeType == wanted) return true;
    }
    return false;
}

/// Blocks until the dialog is closed. Empty when nothing was chosen.
fs::path ShowFileDialog(const std::string& title, const std::string& mimeFilter) {
    const DialogFilter filter = ExpandMimeFilter(mimeFilter, Files::Read(MIME_GLOBS).value_or(""));
    std::vector<std::string> dialogs[] = {
        {"zenity", "--file-selection", "--title=" + title},
        {"kdialog", "--title=" + title, "--getopenfilename", "."},
    };
    // Without the desktop's MIME database the dialogs offer every file, and the backend refuses what it cannot take.
    if (filter.patterns.empty()) {
        Log::Warning("PhotoPicker: No file type is known for {}", mimeFilter);
    } else {
        dialogs[0].push_back("--file-filter=" + Strings::Join(filter.patterns, " "));
        // The filter must come last, because kdialog takes it as the argument after the start
        // folder ".".
        dialogs[1].push_back(Strings::Join(filter.mimeTypes, " "));
    }
    for (const auto& command : dialogs) {
        try {
            const ProcessResult result = Device::RunProcess(command);
            // A dialog that ran settles the matter, even when it was cancelled. Only an exception
            // moves on to the next program.
            return result.exitCode == 0 ? Strings::TrimEnd(result.output, "\n") : "";
        } catch (const std::exception& error) {
            Log::Info("PhotoPicker: {}", error.what());
        }
    }
    Log::Warning("PhotoPicker: The desktop has no file dialog; install zenity or kdialog");
    return {};
}

PhotoProperties Inspect(const fs::path& file) {
    const std::string bytes = Files::Read(file).value_or("");
    try {
        const Bitmap picture = Bitmap::Decode(bytes);
        // The picture has decoded by now, so the signature only decides the name of its type.
        return {picture.Width(), picture.Height(), bytes.starts_with(PNG_SIGNATURE) ? "image/png" : "image/jpeg"};
    } catch (const BitmapError&) {
        return {};
    }
}

}  // namespace

PhotoPermission CheckPermission() {
    return Settings::Get("photo_permission") == "denied" ? PhotoPermission::Denied : PhotoPermission::Granted;
}

Task<PhotoPermission> RequestPermission() {
    co_return CheckPermission();
}

bool IsBusy() {
    return isBusy;
}

Task<std::optional<fs::path>> PickImage(std::string title, std::string mimeFilter) {
    // This comes before the guard, since a refused call that owned a guard would clear the flag of
    // the choice still open.
    if (std::exchange(isBusy, true)) co_return std::nullopt;
    const ScopeGuard release([] { isBusy = false; });

    co_await NextFrame();
    // Taking the path also clears it, so it answers one call.
    std::optional<fs::path> file = std::exchange(preselected, std::nullopt);
    if (!file) file = co_await RunOnWorker([title, mimeFilter] { return ShowFileDialog(title, mimeFilter); });
    co_return file->empty() ? std::nullopt : file;
}

void Preselect(fs::path file) {
    preselected = std::move(file);
}

Task<PhotoProperties> ReadProperties(fs::path file) {
    return RunOnWorker([file = std::move(file)] { return Inspect(file); });
}

DialogFilter ExpandMimeFilter(std::string_view mimeFilter, std::string_view globs) {
    DialogFilter filter;
    const auto add = [](std::vector<std::string>& list, std::string item) {
        // A type with several patterns has several lines, so repeats are dropped here and the
        // first position is kept.
        if (std::ranges::find(list, item) == list.end()) list.push_back(std::move(item));
    };
    for (const std::string& line : Strings::Split(globs, "\n", Strings::EmptyPieces::Drop)) {
        // weight:type:pattern, and optionally :flags
        const std::vector<std::string> parts = Strings::Split(line, ":");
        if (line.starts_with('#') || parts.size() < 3 || !Covers(mimeFilter, parts[1])) continue;
        add(filter.mimeTypes, parts[1]);
        const std::string& pattern = parts[2];
        add(filter.patterns, pattern);
        // The dialogs match names case by case, and cameras name their files in capitals.
        const bool caseSensitive = parts.size() > 3 && Strings::Contains(parts[3], "cs");
        if (!caseSensitive) add(filter.patterns, Strings::ToUpper(pattern));
    }
    return filter;
}

}  // namespace Velquor::PhotoPicker
