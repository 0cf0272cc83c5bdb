#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;

/// Fades a city's picture in. The placeholder, which may be empty, shows unless the picture is cached.
void LoadCityIllustration(const Lifetime& owner, std::string url, Ref<Image> image, Ref<Image> placeholder);

}  // namespace Velquor
