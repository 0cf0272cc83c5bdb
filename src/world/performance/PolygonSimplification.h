#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshSimplifier.h"

namespace Velquor {

struct PolygonSimplificationOptions {
    bool simplifyMesh = false;
    bool preserveUVFoldoverEdges = false;
    bool preserveUVSeamEdges = false;
    bool preserveBorderEdges = false;
    /// The simplifier always sorts its edges, so this makes no difference.
    bool useEdgeSort = false;
    /// The share of triangles to remove, 0..100.
    float simplificationStrength = 0;

    MeshReductionOptions ToMeshReductionOptions() const;
    void Describe(Fields& fields);
};

struct ObjectMeshPair {
    Ref<MeshRenderer> renderer;
    MeshPtr mesh;
};

/// The meshes on and below an object, inactive ones included, except on objects tagged "DoNotSimplifyMesh".
std::vector<ObjectMeshPair> GetObjectMeshPairs(const Object& root);

}  // namespace Velquor
