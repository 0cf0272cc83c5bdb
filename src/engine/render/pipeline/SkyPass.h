#pragma once

#include "engine/render/Sky.h"
#include "engine/render/pipeline/ShaderLibrary.h"

namespace Velquor {

/// Sets up the drawing of the sky.
class SkyPass {
public:
    /// Puts the sky's program in use. `screenToRay` turns (x, y, 1), x and y in -1..1, into a direction in the world.
    void Use(ShaderLibrary& shaders, const SkyLook& look, const glm::mat3& screenToRay) const;

private:
    /// Made when clouds are first drawn: a sky in space has none.
    void MakeCloudMap() const;

    mutable GlObject _cloudMap{GlKind::Texture};
    mutable bool _hasCloudMap = false;
};

}  // namespace Velquor
