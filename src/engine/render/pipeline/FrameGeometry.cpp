/*
 * Takes stock of the scene once a frame: where each mesh renderer stands, its bounds, and how it
 * is to be drawn. Each mesh renderer takes one of three paths: posed by a skeleton, placed in a
 * static batch, or moved by its own world matrix. Skeletons are collected along the way, and a
 * drawable refers to its own by index.
 */
#include "engine/render/pipeline/FrameGeometry.h"

namespace Velquor {
namespace {

/// Blend shapes may push vertices this far beyond the boxes of the joints.
constexpr float MORPH_MARGIN = 0.05f;

int SkeletonOf(const SkinnedMeshRenderer& renderer, std::vector<PosedSkeleton>& skeletons) {
    // Searching from the newest finds the match at once when the parts of a character are gathered
    // one after another. Joint matrices are worked out only for the first of them.
    for (int i = static_cast<int>(skeletons.size()) - 1; i >= 0; --i) {
        if (renderer.SharesSkeletonWith(*skeletons[i].firstUser)) return i;
    }
    skeletons.push_back({&renderer, renderer.JointMatrices()});
    return static_cast<int>(skeletons.size()) - 1;
}

Drawable Place(MeshRenderer& renderer, std::vector<PosedSkeleton>& skeletons) {
    Drawable drawable{&renderer, renderer.LayerBit()};
    const Mesh& mesh = *renderer.mesh;
    if (SkinnedMeshRenderer* skinned = renderer.AsSkinned()) {
        drawable.morphed = skinned->Morphed();
        if (mesh.IsSkinned()) {
            drawable.skeleton = SkeletonOf(*skinned, skeletons);
            const std::vector<Mat4>& matrices = skeletons[drawable.skeleton].matrices;
            drawable.bounds = mesh.PosedBounds(matrices).Grown(MORPH_MARGIN);
            drawable.mirrored = IsMirroring(matrices.front());
            // `world` stays the identity, because the joint matrices already lead into the world.
            return drawable;
        }
    }
    drawable.batch = renderer.PlaceInBatch();
    if (drawable.batch) {
        // Batch bounds are used as they are and `world` stays the identity, so the batch's
        // vertices count as world positions.
        drawable.bounds = drawable.batch->bounds;
        return drawable;
    }
    drawable.world = renderer.Self()->WorldMatrix();
    drawable.bounds = (drawable.morphed ? drawable.morphed->bounds : mesh.LocalBounds()).Transformed(drawable.world);
    drawable.mirrored = IsMirroring(drawable.world);
    return drawable;
}

}  // namespace

FrameGeometry FrameGeometry::Gather(uint32_t layerMask) {
    FrameGeometry geometry;
    geometry.drawables.reserve(Roster<MeshRenderer>::All().size());
    for (MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        if (!renderer->mesh || !(renderer->LayerBit() & layerMask)) continue;
        geometry.drawables.push_back(Place(*renderer, geometry.skeletons));
    }
    for (const QuadRenderer* renderer : Roster<QuadRenderer>::All()) {
        if (renderer->LayerBit() & layerMask) geometry.quads.push_back(renderer);
    }
    return geometry;
}

}  // namespace Velquor
