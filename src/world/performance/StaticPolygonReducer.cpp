/*
 * Replaces the meshes below its object with simplified ones and keeps no originals, so a second
 * Initialize would start from reduced meshes.
 */
#include "world/performance/StaticPolygonReducer.h"

namespace Velquor {

VQ_REGISTER(StaticPolygonReducer);

void StaticPolygonReducer::FirstFrame() {
    if (initializeOnStart) Initialize();
}

void StaticPolygonReducer::Initialize() {
    for (const auto& [renderer, mesh] : GetObjectMeshPairs(*Self())) {
        renderer->mesh = SimplifyMesh(*mesh, simplificationOptions.ToMeshReductionOptions());
    }
}

}  // namespace Velquor
