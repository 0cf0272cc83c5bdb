#pragma once

#include "engine/Engine.h"
#include "engine/render/mesh/MeshMerging.h"

namespace Velquor {

/// Merges the meshes below its object on its first frame.
class MeshCombiner : public Component {
public:
    /// The merged renderers also lose their meshes, so that whatever enables them again does not draw them twice.
    static void Combine(Ref<Object> root, const MeshErrorHandler& onError);

private:
    void FirstFrame() override;
};

}  // namespace Velquor
