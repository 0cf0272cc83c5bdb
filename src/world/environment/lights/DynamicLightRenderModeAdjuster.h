#pragma once

#include "world/performance/CullingSphere.h"

namespace Velquor {

class Light;

/// Gives lights near the learner precedence over the others. It decides once for each place that the learner moves to.
class DynamicLightRenderModeAdjuster : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Destroyed() override { _sphere.reset(); }
    void OnStateChanged(const CullingGroupEvent& event);

    std::vector<Ref<Light>> lights;

    std::optional<CullingSphere> _sphere;
    bool _needsUpdate = true;
};

}  // namespace Velquor
