#pragma once

#include "world/performance/CullingSphere.h"
#include "world/performance/LODAdjustable.h"

namespace Velquor {

class Renderer;

/// Tells whether a moving object is in view, and can hide its renderers while it is not.
///
///   <CullingGroupController hideRenderersOf="#Body"><cullingGroupOptions boundsRadius="3"/></CullingGroupController>
class CullingGroupController : public Component {
public:
    Event<CullingGroupEvent> OnCullingGroupStateChanged;

    void Initialize();
    /// True until the first report.
    bool IsVisible() const { return _isVisible; }

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override;
    void Update() override;
    void Destroyed() override { _sphere.reset(); }
    void OnStateChanged(const CullingGroupEvent& event);

    bool initializeOnStart = true;
    CullingGroupOptions cullingGroupOptions;
    Ref<Object> hideRenderersOf;
    float updateInterval = 0.5f;
    /// They are always told the level `Close`.
    std::vector<Ref<LODAdjustable>> lodAdjustables;

    std::optional<CullingSphere> _sphere;
    std::vector<Ref<Renderer>> _renderers;
    bool _isVisible = true;
    bool _renderersActive = true;
};

}  // namespace Velquor
