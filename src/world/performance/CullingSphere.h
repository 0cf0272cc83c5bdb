#pragma once

#include "engine/Engine.h"
#include "engine/render/CullingGroup.h"

namespace Velquor {

/// In metres. Distances count from the learner to the sphere's surface.
struct CullingGroupOptions {
    float boundsRadius = 1;
    float boundsYOffset = 0;
    float closeDistance = 6;
    float mediumDistance = 24;
    float farDistance = 48;

    void Describe(Fields& fields) {
        VQ_FIELDS(fields, boundsRadius, boundsYOffset, closeDistance, mediumDistance, farDistance);
    }
};

/// A culling group of one sphere around an object, measured from the learner wherever they move. It starts with the
/// main camera, and ends when it is destroyed.
class CullingSphere : public Owner {
public:
    CullingSphere(Ref<Object> object, const CullingGroupOptions& options,
                  std::function<void(const CullingGroupEvent&)> onStateChanged);

    void UseMainCamera();
    /// The wide cameras that let what lies around the learner settle before it is seen. False without that camera.
    bool UseInitCamera();
    bool UseOppositeCamera();

    /// Moves the sphere to the object, if more than `interval` real seconds have passed since it last did.
    void Follow(float interval);

private:
    bool Use(Ref<Camera> camera);
    Vec3 Center() const { return _object->Position() + Axis::UP * _yOffset; }

    Ref<Object> _object;
    float _yOffset;
    CullingGroup _group;
    double _lastMovedAt = 0;
};

}  // namespace Velquor
