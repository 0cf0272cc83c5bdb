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

/// Blocks until the dialog is closed. Empty when nothing was chosen.
fs::path ShowFileDialog(const std::string& title) {
    const std::vector<std::string> dialogs[] = {
        {"zenity", "--file-selection", "--title=" + title, "--file-filter=*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"},
        {"kdialog", "--title=" + title, "--getopenfilename", ".", "image/png image/jpeg"},
    };
    for (const auto& command : dialogs) {
        try {
            const ProcessResult result = Device::RunProcess(command);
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

Task<std::optional<fs::path>> PickImage(std::string title) {
    if (std::exchange(isBusy, true)) co_return std::nullopt;
    const ScopeGuard release([] { isBusy = false; });

    co_await NextFrame();
    std::optional<fs::path> file = std::exchange(preselected, std::nullopt);
    if (!file) file = co_await RunOnWorker([title] { return ShowFileDialog(title); });
    co_return file->empty() ? std::nullopt : file;
}

void Preselect(fs::path file) {
    preselected = std::move(file);
}

Task<PhotoProperties> ReadProperties(fs::path file) {
    return RunOnWorker([file = std::move(file)] { return Inspect(file); });
}

}  // namespace Velquor::PhotoPicker
