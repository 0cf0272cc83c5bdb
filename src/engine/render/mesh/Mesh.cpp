/*
 * Checks, builds and measures meshes, and does the vertex and triangle arithmetic for joining
 * them. Create validates the data before a Mesh exists, so the constructor and PosedBounds can
 * index vertices and joints without checks of their own. The constructor computes the bounds and
 * adds to the global count and bytes, which the destructor takes off again. Both totals are
 * atomic, so meshes may be made and dropped on several threads.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/render/mesh/Primitives.h"
#include "engine/render/model/Model.h"

namespace Velquor {
namespace {

void Require(bool condition, const MeshData& data, std::string_view fault) {
    if (!condition) throw std::invalid_argument(fmt::format("mesh '{}' {}", data.name, fault));
}

void Validate(const MeshData& data) {
    const size_t vertexCount = data.vertices.size();
    for (uint32_t index : data.indices) Require(index < vertexCount, data, "has an index outside its vertices");
    for (const SubMesh& part : data.subMeshes) {
        const bool inside = size_t{part.firstIndex} + part.indexCount <= data.indices.size();
        Require(inside && part.indexCount % 3 == 0, data, "has an incomplete triangle");
    }
    for (const BlendShape& shape : data.blendShapes) {
        for (const auto& offset : shape.offsets) Require(offset.vertex < vertexCount, data, "has a stray blend shape");
    }
    Require(data.skin.empty() || data.skin.size() == vertexCount, data, "is only partly skinned");
    Require(data.bindPoses.size() <= MeshData::MAX_JOINTS, data, "has too many joints");
    for (const JointWeights& vertex : data.skin) {
        // Covers joints of zero weight as well, so unused entries must also name an existing
        // joint.
        Require(std::ranges::max(vertex.joints) < data.bindPoses.size(), data, "names a joint that its skin lacks");
    }
}

int NextInstanceId() {
    static std::atomic<int> last;
    return ++last;
}

std::atomic<size_t> liveCount;
std::atomic<size_t> liveBytes;

}  // namespace

bool IsMirroring(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

// Uses the cofactors, which are the inverse transpose times the determinant and need no division.
// Scaling x by 2 turns the normal (1, 1, 0) into (1, 2, 0). A mirroring matrix has a negative
// determinant, so the sign is turned back to keep normals pointing outwards.
glm::mat3 NormalMatrix(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirroring(matrix) ? -cofactors : cofactors;
}

std::span<const uint32_t> MeshData::IndicesOf(size_t subMesh) const {
    return std::span(indices).subspan(subMeshes[subMesh].firstIndex, subMeshes[subMesh].indexCount);
}

uint32_t MeshData::AppendVertices(const MeshData& source, const Mat4& matrix) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (MeshVertex vertex : source.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = normalMatrix * vertex.normal;
        // Flattening can reduce a normal to zero: with z scaled to 0, one along x vanishes.
        // Normalizing that would give NaN, so the vertex keeps its old normal.
        if (normal != Vec3(0)) vertex.normal = glm::normalize(normal);
        vertices.push_back(vertex);
    }
    return first;
}

// Mirroring reverses the winding, and swapping the last two corners restores it. With a first
// vertex of 10, the triangle 0, 1, 2 becomes 10, 11, 12, or 10, 12, 11 when mirrored. Leftover
// indices that form no whole triangle are dropped.
void MeshData::AppendTriangles(std::span<const uint32_t> triangles, uint32_t firstVertex, bool mirrored) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        indices.push_back(firstVertex + triangles[i]);
        indices.push_back(firstVertex + triangles[i + (mirrored ? 2 : 1)]);
        indices.push_back(firstVertex + triangles[i + (mirrored ? 1 : 2)]);
    }
}

MeshPtr Mesh::Create(MeshData data) {
    if (data.subMeshes.empty()) data.subMeshes.push_back({0, static_cast<uint32_t>(data.indices.size())});
    Validate(data);
    return MeshPtr(new Mesh(std::move(data)));
}

MeshPtr Mesh::LoadAsset(std::string_view name) {
    // Primitives come first, so a built-in name wins over a model's.
    if (MeshPtr primitive = Primitives::Find(name)) return primitive;
    const auto [file, part] = Model::SplitName(name);
    return Model::Load(file)->MeshOf(part);
}

Mesh::~Mesh() {
    --liveCount;
    // Recomputes what the constructor added, which only balances because the data never changes in
    // between.
    liveBytes -= Bytes();
}

size_t Mesh::LiveCount() {
    return liveCount;
}

size_t Mesh::LiveBytes() {
    return liveBytes;
}

size_t Mesh::Bytes() const {
    size_t bytes = _data.vertices.size() * sizeof(MeshVertex) + _data.indices.size() * sizeof(uint32_t) +
                   _data.skin.size() * sizeof(JointWeights) + _data.bindPoses.size() * sizeof(Mat4);
    for (const BlendShape& shape : _data.blendShapes) bytes += shape.offsets.size() * sizeof(shape.offsets[0]);
    return bytes;
}

Mesh::Mesh(MeshData data) : _data(std::move(data)), _instanceId(NextInstanceId()) {
    ++liveCount;
    liveBytes += Bytes();
    for (const MeshVertex& vertex : _data.vertices) _bounds.Include(vertex.position);
    _jointBounds.resize(_data.bindPoses.size());
    for (size_t vertex = 0; vertex < _data.skin.size(); ++vertex) {
        const auto& [joints, weights] = _data.skin[vertex];
        for (int i = 0; i < 4; ++i) {
            // A vertex counts towards every joint that pulls on it, since any of them can carry it
            // along.
            if (weights[i] > 0) _jointBounds[joints[i]].Include(_data.vertices[vertex].position);
        }
    }
}

// A skinned vertex is a weighted mean of its positions under each joint, so with weights that add
// up to 1 it stays within the union of the moved joint boxes. Needs at least one matrix for each
// bind pose. The result is empty for a mesh without a skin.
Bounds Mesh::PosedBounds(std::span<const Mat4> jointMatrices) const {
    Bounds bounds;
    for (size_t joint = 0; joint < _jointBounds.size(); ++joint) {
        if (!_jointBounds[joint].IsEmpty()) bounds.Include(_jointBounds[joint].Transformed(jointMatrices[joint]));
    }
    return bounds;
}

// Returns the first match when several shapes share a name.
std::optional<int> Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(_data.blendShapes, name, &BlendShape::name);
    if (found == _data.blendShapes.end()) return std::nullopt;
    return static_cast<int>(found - _data.blendShapes.begin());
}

}  // namespace Velquor
