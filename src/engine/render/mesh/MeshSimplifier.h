#pragma once

#include "engine/render/mesh/Mesh.h"

namespace Velquor {

struct MeshReductionOptions {
    /// The share of triangles to remove, 0..100. Fewer go where the shape would suffer.
    float simplificationStrength = 50;
    /// Keeps the rims of open surfaces in place.
    bool preserveBorderEdges = false;
    /// Keeps the edges where normals, colours or texture coordinates jump. A faceted mesh then hardly changes.
    bool preserveSeamEdges = false;
};

/// A copy with fewer triangles and the same slots, skin and blend shapes.
MeshPtr SimplifyMesh(const Mesh& mesh, const MeshReductionOptions& options);

}  // namespace Velquor
