#pragma once

#include "engine/render/model/Model.h"

namespace Velquor {

/// Reads a self-contained binary glTF file. Whatever is wrong with it throws `AssetError`, naming `name`.glb.
Model ReadGltf(std::string_view name, std::string_view bytes);

}  // namespace Velquor
