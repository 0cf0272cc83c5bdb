#pragma once

// Triangles in memory. A mesh never changes once made, so renderers share it freely; the GPU's copy is made when it is
// first drawn and dropped when the last owner lets go. Front faces wind clockwise.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bounds.h"

namespace Velquor {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// (0, 0) is the top left corner of a texture.
    Vec2 uv{0};
    /// Linear.
    Vec4 color{1};
};

struct JointWeights {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

/// The triangles of one material slot.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct BlendShape {
    /// How one vertex moves at full weight. Vertices that stay put are not listed.
    struct Offset {
        uint32_t vertex;
        Vec3 position;
        Vec3 normal;
    };

    std::string name;
    std::vector<Offset> offsets;
};

struct MeshData {
    static constexpr size_t MAX_JOINTS = 256;

    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    /// Left empty, all indices form one.
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    /// One for each vertex of a skinned mesh, else empty.
    std::vector<JointWeights> skin;
    /// From the mesh's space into that of each joint.
    std::vector<Mat4> bindPoses;

    std::span<const uint32_t> IndicesOf(size_t subMesh) const;
    /// Adds another mesh's vertices, moved by `matrix`. Returns the index of the first.
    uint32_t AppendVertices(const MeshData& source, const Mat4& matrix);
    /// Adds triangles whose vertices start at `firstVertex`. `mirrored` keeps the front of mirrored vertices.
    void AppendTriangles(std::span<const uint32_t> triangles, uint32_t firstVertex, bool mirrored);
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

class Mesh {
public:
    /// Throws `std::invalid_argument` when an index, a joint or a range points outside the data.
    static MeshPtr Create(MeshData data);
    /// "Cube", "Sphere", "Cylinder", "Quad" or "Plane", each one unit across, or a mesh of a model:
    /// "models/kit/street#Lamp". Throws `AssetError`.
    static MeshPtr LoadAsset(std::string_view name);

    const MeshData& Data() const { return _data; }
    const std::string& Name() const { return _data.name; }
    int InstanceId() const { return _instanceId; }
    const Bounds& LocalBounds() const { return _bounds; }
    size_t TriangleCount() const { return _data.indices.size() / 3; }
    bool IsSkinned() const { return !_data.skin.empty(); }
    /// A box around the skinned mesh, given a matrix from the bind pose for each joint.
    Bounds PosedBounds(std::span<const Mat4> jointMatrices) const;
    std::optional<int> FindBlendShape(std::string_view name) const;

    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    /// The meshes alive, and the bytes of their data.
    static size_t LiveCount();
    static size_t LiveBytes();

private:
    explicit Mesh(MeshData data);
    size_t Bytes() const;

    MeshData _data;
    int _instanceId;
    Bounds _bounds;
    /// For each joint, the box of the vertices that it moves.
    std::vector<Bounds> _jointBounds;
};

/// Whether a transform turns front faces into back faces.
bool IsMirroring(const Mat4& matrix);
/// What `matrix` does to normals, up to their length. Defined for flat matrices too.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace Velquor
