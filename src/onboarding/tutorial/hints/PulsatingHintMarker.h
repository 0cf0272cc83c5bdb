#pragma once

#include "onboarding/tutorial/hints/GlowingHint.h"

namespace Velquor {

/// A glowing mesh that also breathes in size.
class PulsatingHintMarker : public GlowingHint {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Shape(float swing) override { Self()->SetLocalScale(startScale.x * Lerp(scaleMin, scaleMax, swing)); }

    float scaleMin = 0.8f;
    float scaleMax = 1;

    Vec3 startScale;
};

}  // namespace Velquor
