#pragma once

#include "onboarding/tutorial/PulsatingHintEffect.h"

namespace Velquor {

/// Pulses only its object's height.
class PulsatingEffectYAxis : public PulsatingHintEffect {
private:
    void Describe(Fields& fields) override;
    Vec3 ScaleAt(Vec3 startScale, float swing) const override;

    bool invertAnimation = false;
};

}  // namespace Velquor
