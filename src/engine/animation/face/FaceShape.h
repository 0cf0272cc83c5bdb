#pragma once

#include "engine/Engine.h"

namespace Velquor {

class SkinnedMeshRenderer;

/// A blend shape that several meshes of one face share, such as the head, the brows and a beard.
class FaceShape {
public:
    FaceShape() = default;
    /// Takes every renderer below `root` that has the shape, inactive ones too.
    FaceShape(const Object& root, std::string name);

    /// 0..1.
    void Set(float amount) const;

private:
    std::string _name;
    std::vector<Ref<SkinnedMeshRenderer>> _renderers;
};

}  // namespace Velquor
