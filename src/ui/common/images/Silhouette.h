#pragma once

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"

namespace Velquor {

/// The two-colour stand-in for a stranger's portrait. Safe on any thread.
namespace Silhouette {

constexpr Pixel FIGURE{255, 255, 255, 255};
constexpr Pixel BACKDROP{255, 221, 64, 255};

/// A quarter as wide and high as the portrait: backdrop where that shows its background colour, else figure.
Bitmap Of(const Bitmap& portrait, Color background);
/// The mean column of the figure, or the middle when there is none.
float CenterOfFigure(const Bitmap& silhouette);

}  // namespace Silhouette

}  // namespace Velquor
