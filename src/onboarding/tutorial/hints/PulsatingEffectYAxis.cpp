/*
 * Scales height by the pulse and keeps the starting width and depth.
 */
#include "onboarding/tutorial/hints/PulsatingEffectYAxis.h"

namespace Velquor {

VQ_REGISTER(PulsatingEffectYAxis);

void PulsatingEffectYAxis::Describe(Fields& fields) {
    PulsatingHintEffect::Describe(fields);
    VQ_FIELDS(fields, invertAnimation);
}

Vec3 PulsatingEffectYAxis::ScaleAt(Vec3 startScale, float swing) const {
    // Inverting mirrors the swing: 0.25 becomes 0.75.
    return {startScale.x, startScale.y * FactorAt(invertAnimation ? 1 - swing : swing), startScale.z};
}

}  // namespace Velquor
