/*
 * Uploads meshes to the GPU when they are first bound and reuses the copies afterwards. Entries
 * are found by address but hold only weak pointers, so the cache keeps no mesh alive.
 */
#include "engine/render/pipeline/MeshCache.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Velquor {

void AttachVertices(GlVertexArray& array, const GlBuffer& vertices) {
    array.Attach(vertices, sizeof(MeshVertex),
                 {{0, 3, offsetof(MeshVertex, position)},
                  {1, 3, offsetof(MeshVertex, normal)},
                  {2, 2, offsetof(MeshVertex, uv)},
                  {3, 4, offsetof(MeshVertex, color)}});
}

void MeshCache::Bind(const MeshPtr& mesh, const std::shared_ptr<const MorphedVertices>& morphed) {
    Buffers& buffers = _buffers[morphed ? static_cast<const void*>(morphed.get()) : mesh.get()];
    // True for a fresh entry, and also when a new object has taken the address of one that is
    // gone. Either way the buffers are built anew.
    const bool isNew = buffers.original.expired();
    if (isNew) {
        const MeshData& data = mesh->Data();
        buffers = Buffers{morphed ? std::shared_ptr<const void>(morphed) : mesh};
        AttachVertices(buffers.array, buffers.vertices);
        if (!morphed) buffers.vertices.Upload(data.vertices);
        buffers.indices.Upload(data.indices);
        if (mesh->IsSkinned()) {
            buffers.skin.Upload(data.skin);
            buffers.array.Attach(
                buffers.skin, sizeof(JointWeights),
                {{4, 4, offsetof(JointWeights, joints), GL_UNSIGNED_BYTE}, {5, 4, offsetof(JointWeights, weights)}});
        }
    }
    // Morphed vertices are uploaded again only when their version changes, while the indices and
    // skin stay.
    if (morphed && (isNew || buffers.version != morphed->version)) {
        buffers.version = morphed->version;
        buffers.vertices.Upload(morphed->vertices, GL_DYNAMIC_DRAW);
    }
    // The index binding belongs to the bound vertex array, so the array comes first. Binding the
    // indices each time also undoes a replacement made by `Painter::PaintTriangles`.
    buffers.array.Bind();
    buffers.indices.Bind();
}

void MeshCache::Sweep() {
    std::erase_if(_buffers, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace Velquor
