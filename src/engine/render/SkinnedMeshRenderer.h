#pragma once

#include "engine/render/MeshRenderer.h"

namespace Velquor {

/// A mesh's vertices with blend shapes applied. The version changes whenever they do.
struct MorphedVertices {
    std::vector<MeshVertex> vertices;
    Bounds bounds;
    uint64_t version = 0;
};

/// Draws a mesh that joints and blend shapes deform. A skinned mesh follows its joints, not this object.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float FULL_WEIGHT = 100;

    SkinnedMeshRenderer() { softLight = true; }

    /// In the order of the mesh's bind poses. The vertices of a missing joint follow this object.
    std::vector<Ref<Object>> joints;

    std::optional<int> FindBlendShape(std::string_view name) const;
    /// 0..100. An index that the mesh lacks reads as 0, and writing it does nothing.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    float BlendShapeWeight(std::string_view name) const { return BlendShapeWeight(FindBlendShape(name).value_or(-1)); }
    /// Returns whether the mesh has such a shape.
    bool SetBlendShapeWeight(std::string_view name, float weight);

    Bounds WorldBounds() const override;
    SkinnedMeshRenderer* AsSkinned() override { return this; }

    /// From the bind pose into the world, for each joint of the mesh.
    std::vector<Mat4> JointMatrices() const;
    bool SharesSkeletonWith(const SkinnedMeshRenderer& other) const;
    /// Brings the vertices up to date with the weights. None until a weight has been other than 0.
    std::shared_ptr<const MorphedVertices> Morphed();

private:
    void Describe(Fields& fields) override;

    std::vector<float> _blendShapeWeights;
    std::shared_ptr<MorphedVertices> _morphed;
    MeshPtr _morphedMesh;
    std::vector<float> _morphedWeights;
};

}  // namespace Velquor
