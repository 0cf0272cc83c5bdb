/*
 * Adds a size pulse to the glow.
 */
#include "onboarding/tutorial/hints/PulsatingHintMarker.h"

namespace Velquor {

VQ_REGISTER(PulsatingHintMarker);

void PulsatingHintMarker::Describe(Fields& fields) {
    GlowingHint::Describe(fields);
    VQ_FIELDS(fields, scaleMin, scaleMax);
}

void PulsatingHintMarker::Created() {
    // Shape multiplies this stored scale, so the changes don't build up from frame to frame.
    startScale = Self()->LocalScale();
    GlowingHint::Created();
}

}  // namespace Velquor
