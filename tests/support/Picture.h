#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace Velquor {

/// The screen as the real renderer draws it now. It is also kept, to be looked at, as pictures/NAME.png in the build
/// folder.
Bitmap TakePicture(std::string_view name);

}  // namespace Velquor
