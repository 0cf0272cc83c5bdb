#pragma once

#include <map>

#include "engine/render/pipeline/FrameGeometry.h"
#include "engine/render/pipeline/ViewLighting.h"

namespace Velquor {

/// One draw call: a slot of a mesh, many slots of a static batch, or the quads of a renderer.
struct Draw {
    const Renderer* renderer = nullptr;
    /// None for quads.
    const Drawable* drawable = nullptr;
    MeshPtr mesh;
    /// The ranges of the mesh's indices.
    std::vector<SubMesh> ranges;
    MaterialView material;
    bool pointLit = false;
    float distance = 0;
};

/// What one camera draws, in order.
struct DrawList {
    static DrawList For(const FrameGeometry& geometry, uint32_t layerMask, const ViewLighting& lighting);

    /// Roughly from near to far, so that hidden pixels are not shaded.
    std::vector<Draw> opaque;
    /// From far to near.
    std::vector<Draw> blended;
};

/// Lists what casts a shadow. The parts of a character become one simplified mesh, which is kept between frames.
class ShadowCasters {
public:
    std::vector<Draw> List(const FrameGeometry& geometry, const Frustum& volume, float texelSize);

private:
    /// A mesh's instance id and a slot.
    using Parts = std::vector<std::pair<int, size_t>>;

    struct StandIn {
        MeshPtr mesh;
        int idleFrames = 0;
    };

    MeshPtr StandInFor(std::span<const Drawable* const> drawables);

    std::map<Parts, StandIn> _standIns;
};

}  // namespace Velquor
