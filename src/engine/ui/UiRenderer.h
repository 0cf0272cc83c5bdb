#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// Draws the canvases into the bound render target. Blending and depth state are left off, with depth writes allowed.
namespace Velquor::UiRenderer {

/// True when an opaque overlay hides the whole world, which then need not be drawn.
bool HidesWorld();
/// The target must have the screen's proportions.
void DrawOverlays();
/// Draws far canvases first, tested against the bound depth buffer.
void DrawWorldCanvases(const Mat4& viewProjection, uint32_t layerMask);

}  // namespace Velquor::UiRenderer
