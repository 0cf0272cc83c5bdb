#pragma once

#include "engine/render/Camera.h"

namespace Velquor {

struct BoundingSphere {
    Vec3 position;
    float radius = 1;
};

struct CullingGroupEvent {
    int index;
    bool isVisible;
    bool wasVisible;
    /// The first band whose limit the sphere's surface is within; the number of limits when it is beyond all.
    int band;

    bool BecameVisible() const { return isVisible && !wasVisible; }
    bool BecameInvisible() const { return !isVisible && wasVisible; }
};

/// Watches spheres for a camera. Once a frame, after everything has moved, it calls back for each sphere whose
/// visibility or distance band changed, and for all of them the first time and after the camera was set. Nothing is
/// evaluated without a camera. Keep it as a member, for example in a `std::optional`: it ends when it is destroyed.
class CullingGroup : public Lifetime {
public:
    CullingGroup() { _roster.Join(this); }

    std::vector<BoundingSphere> spheres;
    /// Ascending. A sphere beyond the last limit is not visible; end with infinity to avoid that.
    std::vector<float> bandLimits;
    /// Distances are measured from here, or from the camera when it is empty.
    Ref<Object> referencePoint;
    std::function<void(const CullingGroupEvent&)> onStateChanged;

    Ref<Camera> TargetCamera() const { return _camera; }
    void SetTargetCamera(Ref<Camera> camera);

    /// As last evaluated.
    bool IsVisible(int index) const { return index < std::ssize(_states) && _states[index].isVisible; }
    int Band(int index) const { return index < std::ssize(_states) ? _states[index].band : 0; }

    /// The frame loop's side.
    static void EvaluateAll();

private:
    struct State {
        bool isVisible = false;
        int band = 0;
        bool isReported = false;
    };

    std::vector<CullingGroupEvent> Evaluate(const Frustum& frustum);

    Roster<CullingGroup> _roster;
    Ref<Camera> _camera;
    std::vector<State> _states;
};

}  // namespace Velquor
