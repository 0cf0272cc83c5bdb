#pragma once

#include "engine/Engine.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

/// An image that shows everywhere but inside the nearest mask, which so becomes a hole in it.
class CutoutMaskImage : public Image {
public:
    CutoutMaskImage() { outsideMask = true; }
};

/// The same under the name that suits a mask lying above the image.
class InverseMaskImage : public CutoutMaskImage {};

}  // namespace Velquor
