/*
 * Holds simplified meshes in one map that all callers share.
 */
#include "world/performance/MeshSimplificationCache.h"

namespace Velquor {
namespace {

// The original counts by its instance id, not by its content.
struct MeshSimplificationKey {
    int MeshInstanceId;
    DistanceLevel Level;
    std::string TypeIdentifier;

    auto operator<=>(const MeshSimplificationKey&) const = default;
};

std::map<MeshSimplificationKey, MeshPtr> cache;

}  // namespace

void MeshSimplificationCache::CacheMesh(const Mesh& original, MeshPtr simplified, DistanceLevel level,
                                        const std::string& typeIdentifier) {
    // An entry with the same key is replaced.
    cache[{original.InstanceId(), level, typeIdentifier}] = std::move(simplified);
}

MeshPtr MeshSimplificationCache::GetCachedMesh(const Mesh& original, DistanceLevel level,
                                               const std::string& typeIdentifier) {
    // Uses find because indexing would insert an empty entry for each miss.
    const auto found = cache.find({original.InstanceId(), level, typeIdentifier});
    return found == cache.end() ? nullptr : found->second;
}

void MeshSimplificationCache::ClearCache() {
    cache.clear();
}

}  // namespace Velquor
