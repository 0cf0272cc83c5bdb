/*
 * Reduces the triangles of each slot by itself with meshoptimizer, then builds a new mesh from the
 * vertices still in use. Unless seams are to be kept, a slot is first welded by position,
 * collapsed, and then split again so that each corner gets a fitting normal. The collapse only
 * picks among existing vertices, so a single table from old to new numbers is enough to carry
 * vertices, skin and blend shapes over.
 */
#include "engine/render/mesh/MeshSimplifier.h"

#include <meshoptimizer.h>

namespace Velquor {
namespace {

/// How far the surface may move at full strength, as a share of the mesh's size.
constexpr float MAX_ERROR = 0.03f;
constexpr uint32_t UNUSED = ~0u;

/// The vertices that share a place. Simplifying works on one of them; afterwards each corner picks its own.
class Welds {
public:
    // Only the first `sizeof(Vec3)` bytes of each vertex are compared, so `position` must stay the
    // first member of `MeshVertex`. The mesh is held by reference and must outlive this object.
    Welds(const MeshData& mesh, std::span<const uint32_t> triangles) : _mesh(mesh), _indices(triangles.size()) {
        meshopt_generateShadowIndexBuffer(_indices.data(), triangles.data(), triangles.size(), mesh.vertices.data(),
                                          mesh.vertices.size(), sizeof(Vec3), sizeof(MeshVertex));
        // A vertex is listed once for each corner that uses it. The repeats do not change which
        // twin `Split` finds best.
        for (size_t i = 0; i < triangles.size(); ++i) _twins[_indices[i]].push_back(triangles[i]);
    }

    const std::vector<uint32_t>& Indices() const { return _indices; }

    /// Gives each corner the twin whose normal suits its triangle best, so that creases stay sharp.
    void Split(std::span<uint32_t> triangles) const {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const auto position = [&](int corner) { return _mesh.vertices[triangles[i + corner]].position; };
            // Left unnormalised, since its length scales the fit of all twins alike. A triangle
            // without area gives zero for each, and the first twin is taken.
            const Vec3 facing = glm::cross(position(1) - position(0), position(2) - position(0));
            const auto fit = [&](uint32_t twin) { return glm::dot(_mesh.vertices[twin].normal, facing); };
            // The lookup needs welded numbers, so `Split` may run only once on a result, and only
            // on one collapsed from `Indices()`.
            for (uint32_t& corner : triangles.subspan(i, 3)) corner = std::ranges::max(_twins.at(corner), {}, fit);
        }
    }

private:
    const MeshData& _mesh;
    std::vector<uint32_t> _indices;
    std::unordered_map<uint32_t, std::vector<uint32_t>> _twins;
};

std::vector<uint32_t> Collapse(const MeshData& mesh, std::span<const uint32_t> triangles,
                               const MeshReductionOptions& options) {
    const float strength = std::clamp(options.simplificationStrength / 100, 0.0f, 1.0f);
    // Rounded down to whole triangles: 10 triangles at strength 25 give 7.5, so 7 triangles or 21
    // indices.
    const auto target = static_cast<size_t>(triangles.size() / 3 * (1 - strength)) * 3;
    std::vector<uint32_t> result(triangles.size());
    // The buffer must have room for the whole input, whatever the target. The error limit grows
    // with strength, 0.015 at 50, and may end the work before the target is reached.
    result.resize(meshopt_simplify(result.data(), triangles.data(), triangles.size(), &mesh.vertices[0].position.x,
                                   mesh.vertices.size(), sizeof(MeshVertex), target, MAX_ERROR * strength,
                                   options.preserveBorderEdges ? meshopt_SimplifyLockBorder : 0, nullptr));
    return result;
}

std::vector<uint32_t> SimplifySlot(const MeshData& mesh, size_t slot, const MeshReductionOptions& options) {
    const auto triangles = mesh.IndicesOf(slot);
    if (triangles.empty() || options.simplificationStrength <= 0) return {triangles.begin(), triangles.end()};
    if (options.preserveSeamEdges) return Collapse(mesh, triangles, options);

    const Welds welds(mesh, triangles);
    std::vector<uint32_t> result = Collapse(mesh, welds.Indices(), options);
    welds.Split(result);
    return result;
}

}  // namespace

MeshPtr SimplifyMesh(const Mesh& mesh, const MeshReductionOptions& options) {
    const MeshData& source = mesh.Data();
    MeshData result{.name = source.name, .bindPoses = source.bindPoses};
    // Shared by the slots, so that a vertex used in two of them is copied once.
    std::vector<uint32_t> newIndexOf(source.vertices.size(), UNUSED);
    for (size_t slot = 0; slot < source.subMeshes.size(); ++slot) {
        const std::vector<uint32_t> triangles = SimplifySlot(source, slot, options);
        result.subMeshes.push_back(
            {static_cast<uint32_t>(result.indices.size()), static_cast<uint32_t>(triangles.size())});
        for (uint32_t vertex : triangles) {
            if (newIndexOf[vertex] == UNUSED) {
                newIndexOf[vertex] = static_cast<uint32_t>(result.vertices.size());
                result.vertices.push_back(source.vertices[vertex]);
                if (mesh.IsSkinned()) result.skin.push_back(source.skin[vertex]);
            }
            result.indices.push_back(newIndexOf[vertex]);
        }
    }
    // A shape is kept even when none of its offsets survive, so that shapes keep their positions
    // in the list.
    for (const BlendShape& shape : source.blendShapes) {
        BlendShape& kept = result.blendShapes.emplace_back(BlendShape{shape.name});
        for (BlendShape::Offset offset : shape.offsets) {
            offset.vertex = newIndexOf[offset.vertex];
            if (offset.vertex != UNUSED) kept.offsets.push_back(offset);
        }
    }
    return Mesh::Create(std::move(result));
}

}  // namespace Velquor
