/*
 * Translates the options into the simplifier's own and pairs renderers with the meshes they hold
 * at that moment.
 */
#include "world/performance/PolygonSimplification.h"

namespace Velquor {

MeshReductionOptions PolygonSimplificationOptions::ToMeshReductionOptions() const {
    // Seams and foldovers share one value here, so asking for either turns it on.
    return {simplificationStrength, preserveBorderEdges, preserveUVSeamEdges || preserveUVFoldoverEdges};
}

void PolygonSimplificationOptions::Describe(Fields& fields) {
    VQ_FIELDS(fields, simplifyMesh, preserveUVFoldoverEdges, preserveUVSeamEdges, preserveBorderEdges, useEdgeSort,
              simplificationStrength);
}

std::vector<ObjectMeshPair> GetObjectMeshPairs(const Object& root) {
    std::vector<ObjectMeshPair> pairs;
    for (const Ref<MeshRenderer>& renderer : root.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        // Renderers without a mesh are left out, so callers may dereference the mesh of each pair.
        if (renderer->mesh && renderer->Self()->Tag() != "DoNotSimplifyMesh")
            pairs.push_back({renderer, renderer->mesh});
    }
    return pairs;
}

}  // namespace Velquor
