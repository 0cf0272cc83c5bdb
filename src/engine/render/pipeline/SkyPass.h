#pragma once

#include "engine/render/Sky.h"
#include "engine/render/pipeline/ShaderLibrary.h"

namespace Velquor {

/// Sets up the drawing of the sky.
class SkyPass {
public:
    SkyPass();

    /// Puts the sky's program in use. `screenToRay` turns (x, y, 1), x and y in -1..1, into a direction in the world.
    void Use(ShaderLibrary& shaders, const SkyLook& look, const glm::mat3& screenToRay) const;

private:
    GlObject _cloudMap{GlKind::Texture};
};

}  // namespace Velquor
