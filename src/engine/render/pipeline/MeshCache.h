#pragma once

#include <unordered_map>

#include "engine/render/gl/GlBuffer.h"
#include "engine/render/mesh/Mesh.h"

namespace Velquor {

struct MorphedVertices;

/// Feeds a vertex array from a buffer of `MeshVertex`.
void AttachVertices(GlVertexArray& array, const GlBuffer& vertices);

/// The GPU's copies of meshes.
class MeshCache {
public:
    /// Binds a mesh's vertices and indices. `morphed` vertices replace its own.
    void Bind(const MeshPtr& mesh, const std::shared_ptr<const MorphedVertices>& morphed = nullptr);
    /// Drops the copies whose originals are gone.
    void Sweep();

private:
    struct Buffers {
        std::weak_ptr<const void> original;
        uint64_t version = 0;
        GlVertexArray array;
        GlBuffer vertices{GL_ARRAY_BUFFER};
        GlBuffer skin{GL_ARRAY_BUFFER};
        GlBuffer indices{GL_ELEMENT_ARRAY_BUFFER};
    };

    std::unordered_map<const void*, Buffers> _buffers;
};

}  // namespace Velquor
