#pragma once

// Draws the scene's cameras: the sun's shadow, opaque surfaces, the sky, blended surfaces, world canvases and the post
// effects. Main thread only. Only the calls here need OpenGL; they open a hidden context when there is no window.
// docs/rendering.md describes the components.

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Velquor {

class RenderTarget;

namespace SceneRenderer {

/// Covers all of the target, which is left bound. With no camera it is cleared to black.
void Draw(const RenderTarget& target);
/// What `Draw` gives, as a picture.
Bitmap Capture(int width, int height);

/// One camera's view alone, enabled or not, in studio light and with smooth edges, over its background colour.
Bitmap RenderPortrait(const Camera& camera, int width, int height);

/// Whether this device can draw with the shader. `DetailBlend` needs no GPU, and so no context.
bool IsSupported(Shader shader);

}  // namespace SceneRenderer
}  // namespace Velquor
