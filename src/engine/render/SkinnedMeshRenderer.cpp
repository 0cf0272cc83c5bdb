/*
 * Deforms a mesh by its blend shapes on the CPU and works out the matrices with which joints pose
 * it. The weight setters only store numbers; `Morphed` later turns them into a cached copy of the
 * vertices, made again when the mesh or a weight differs from what the copy was built from. Joint
 * matrices are not cached: each call reads the joints as they stand, also for the world bounds of
 * a skinned mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <cstring>

namespace Velquor {
namespace {

void Morph(const Mesh& mesh, std::span<const float> weights, MorphedVertices& morphed) {
    const MeshData& data = mesh.Data();
    // Starts from the mesh's own vertices each time, so offsets of an earlier call never add up.
    morphed.vertices = data.vertices;
    Vec3 reach(0);
    for (size_t shape = 0; shape < std::min(weights.size(), data.blendShapes.size()); ++shape) {
        const float share = weights[shape] / SkinnedMeshRenderer::FULL_WEIGHT;
        if (share == 0) continue;
        Vec3 furthest(0);
        for (const BlendShape::Offset& offset : data.blendShapes[shape].offsets) {
            MeshVertex& vertex = morphed.vertices[offset.vertex];
            vertex.position += offset.position * share;
            vertex.normal += offset.normal * share;
            furthest = glm::max(furthest, glm::abs(offset.position));
        }
        // Summing each shape's furthest offset per axis covers every mix of shapes: 0.2 at weight
        // 50 and 0.1 at weight 100 widen both sides by 0.2. The share's sign is dropped because a
        // negative weight moves vertices the other way.
        reach += furthest * std::abs(share);
    }
    morphed.bounds = {mesh.LocalBounds().min - reach, mesh.LocalBounds().max + reach};
    ++morphed.version;
}

}  // namespace

VQ_REGISTER(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    VQ_FIELDS(fields, joints, _blendShapeWeights);
}

std::optional<int> SkinnedMeshRenderer::FindBlendShape(std::string_view name) const {
    return mesh ? mesh->FindBlendShape(name) : std::nullopt;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= std::ssize(mesh->Data().blendShapes)) return;
    // Fits the list to the current mesh; added entries start at 0.
    _blendShapeWeights.resize(mesh->Data().blendShapes.size());
    _blendShapeWeights[index] = weight;
}

bool SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
    const std::optional<int> index = FindBlendShape(name);
    if (index) SetBlendShapeWeight(*index, weight);
    return index.has_value();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return mesh && mesh->IsSkinned() ? mesh->PosedBounds(JointMatrices()) : MeshRenderer::WorldBounds();
}

// Needs a mesh. A missing joint takes this object's matrix without the bind pose.
std::vector<Mat4> SkinnedMeshRenderer::JointMatrices() const {
    std::vector<Mat4> matrices = mesh->Data().bindPoses;
    for (size_t i = 0; i < matrices.size(); ++i) {
        const bool hasJoint = i < joints.size() && joints[i];
        matrices[i] = hasJoint ? joints[i]->WorldMatrix() * matrices[i] : Self()->WorldMatrix();
    }
    return matrices;
}

bool SkinnedMeshRenderer::SharesSkeletonWith(const SkinnedMeshRenderer& other) const {
    const std::vector<Mat4>& poses = mesh->Data().bindPoses;
    const std::vector<Mat4>& otherPoses = other.mesh->Data().bindPoses;
    return !joints.empty() && joints == other.joints && poses.size() == otherPoses.size() &&
           std::memcmp(poses.data(), otherPoses.data(), poses.size() * sizeof(Mat4)) == 0;
}

std::shared_ptr<const MorphedVertices> SkinnedMeshRenderer::Morphed() {
    if (_morphedMesh != mesh) _morphed = nullptr;
    if (!_morphed) {
        // Checked only while there is no copy: once made, it is still returned after all weights
        // go back to 0.
        if (!mesh || std::ranges::all_of(_blendShapeWeights, [](float weight) { return weight == 0; })) return nullptr;
        _morphed = std::make_shared<MorphedVertices>();
        _morphedMesh = mesh;
        _morphedWeights.clear();
    }
    if (_morphedWeights != _blendShapeWeights) {
        // The copy is rewritten in place, so pointers handed out earlier see the new vertices and
        // a higher version.
        _morphedWeights = _blendShapeWeights;
        Morph(*mesh, _morphedWeights, *_morphed);
    }
    return _morphed;
}

}  // namespace Velquor
