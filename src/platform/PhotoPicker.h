#pragma once

// Lets the learner choose one of their pictures. On Linux that is the desktop's file dialog, unless `Preselect` has
// answered beforehand. The setting "photo_permission = denied" stands for a refusal. Main thread.

#include <filesystem>

#include "engine/flow/Task.h"

namespace Velquor {

VQ_ENUM(PhotoPermission, Denied, Granted, ShouldAsk);

struct PhotoProperties {
    int width = 0;
    int height = 0;
    /// Empty, like the size, for anything but a sound PNG or JPEG file.
    std::string mimeType;

    std::string ToString() const { return fmt::format("{} x {}, {}", width, height, mimeType); }
};

namespace PhotoPicker {

PhotoPermission CheckPermission();
/// Never `ShouldAsk`.
Task<PhotoPermission> RequestPermission();

/// While a choice is open.
bool IsBusy();
/// None when the learner cancels, or a choice is open already. The filter names MIME types, such as "image/*".
Task<std::optional<std::filesystem::path>> PickImage(std::string title, std::string mimeFilter);
/// The next `PickImage` gives this without a dialog. An empty path cancels it.
void Preselect(std::filesystem::path file);

Task<PhotoProperties> ReadProperties(std::filesystem::path file);

/// What a desktop dialog is told of a MIME filter: the types that it covers, and their file-name patterns.
struct DialogFilter {
    std::vector<std::string> mimeTypes;
    std::vector<std::string> patterns;
};
/// From the desktop's MIME database, in the form of shared-mime-info's globs2 file.
DialogFilter ExpandMimeFilter(std::string_view mimeFilter, std::string_view globs);

}  // namespace PhotoPicker
}  // namespace Velquor
