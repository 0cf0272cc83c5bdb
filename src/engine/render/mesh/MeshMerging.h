#pragma once

// Two ways to draw a tree of objects in fewer calls.

#include "engine/Engine.h"

namespace Velquor {

/// Puts the plain meshes below `root`, inactive ones included, into one static batch: those that share a material are
/// then drawn in one call. Each renderer is still culled, switched and given materials by itself, and one that moves
/// or gets another mesh or tint is drawn alone meanwhile. Calling it again makes a new batch.
void BatchStaticMeshes(Ref<Object> root);

using MeshErrorHandler = std::function<void(const std::string& title, const std::string& description)>;

/// Replaces the enabled renderers on the active objects below `root` by new children of it: one for the plain meshes
/// and one for each skeleton, with a slot for each material. The old renderers are disabled. One that cannot be merged
/// is reported and left as it is.
void CombineMeshes(Ref<Object> root, const MeshErrorHandler& onError);

}  // namespace Velquor
