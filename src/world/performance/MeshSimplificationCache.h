#pragma once

namespace Velquor::MeshSimplificationCache {

inline void ClearCache() {}

}  // namespace Velquor::MeshSimplificationCache
