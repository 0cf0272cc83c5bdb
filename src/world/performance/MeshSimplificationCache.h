#pragma once

#include "engine/render/mesh/Mesh.h"
#include "world/performance/LODAdjustable.h"

namespace Velquor {

/// Simplified meshes, shared by the objects that have the same original, level and type. Main thread.
namespace MeshSimplificationCache {

void CacheMesh(const Mesh& original, MeshPtr simplified, DistanceLevel level, const std::string& typeIdentifier);
/// None when there is no entry.
MeshPtr GetCachedMesh(const Mesh& original, DistanceLevel level, const std::string& typeIdentifier);
/// Every scene load does this.
void ClearCache();

}  // namespace MeshSimplificationCache

}  // namespace Velquor
