/*
 * Takes a screenshot, writes it as a PNG to a folder beside the program's own, and hands the same
 * bitmap to the caller.
 */
#include "support/Picture.h"

#include "engine/core/AssetFiles.h"
#include "engine/core/Files.h"
#include "engine/device/Presenter.h"

namespace Velquor {

Bitmap TakePicture(std::string_view name) {
    Bitmap picture = Presenter::Screenshot();
    const std::filesystem::path folder = AssetFiles::ProgramFolder().parent_path() / "pictures";
    Files::WriteAtomically(folder / (std::string(name) + ".png"), picture.EncodePng());
    return picture;
}

}  // namespace Velquor
