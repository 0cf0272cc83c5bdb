#pragma once

#include <map>

#include "engine/render/QuadRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor {

/// A mesh renderer as it stands in this frame.
struct Drawable {
    static constexpr int NO_SKELETON = -1;

    const MeshRenderer* renderer;
    uint32_t layerBit;
    Mat4 world{1};
    Bounds bounds;
    bool mirrored = false;
    /// Set while the renderer is drawn from a static batch.
    const BatchPlace* batch = nullptr;
    int skeleton = NO_SKELETON;
    std::shared_ptr<const MorphedVertices> morphed;
};

/// One posed set of joints, shared by all the parts of a character.
struct PosedSkeleton {
    const SkinnedMeshRenderer* firstUser;
    /// From the bind pose into the world.
    std::vector<Mat4> matrices;
};

/// Everything that the cameras of one frame could draw. It points into the scene, so it must not outlive the frame.
struct FrameGeometry {
    static FrameGeometry Gather(uint32_t layerMask);

    std::vector<Drawable> drawables;
    std::vector<PosedSkeleton> skeletons;
    std::vector<const QuadRenderer*> quads;
};

}  // namespace Velquor
