/*
 * Draws a glowing line between two objects whose ends move outwards and back with the glow.
 * GlowingHint supplies the swing, and Shape turns it into end points.
 */
#include "onboarding/tutorial/hints/HintLineController.h"

#include "engine/render/LineRenderer.h"

namespace Velquor {

VQ_REGISTER(HintLineController);

void HintLineController::Describe(Fields& fields) {
    GlowingHint::Describe(fields);
    VQ_REQUIRED(fields, startTransform, endTransform);
    VQ_FIELDS(fields, lineStartPositionFraction, lineEndPositionFraction, maxLineLengthVarience);
    fields.SetMissingText("LineController is missing required references");
}

void HintLineController::Created() {
    lineRenderer = Find<LineRenderer>();
    if (!lineRenderer) throw std::runtime_error("LineController cannot find required components");
    GlowingHint::Created();
}

void HintLineController::Shape(float swing) {
    const Vec3 start = startTransform->Position();
    const Vec3 end = endTransform->Position();
    // Positions are read on each call, so the line follows moving objects. By default it spans 0.2
    // to 0.8 of the way at swing 0, and 0.15 to 0.85 at swing 1.
    lineRenderer->from = Lerp(start, end, lineStartPositionFraction - swing * maxLineLengthVarience);
    lineRenderer->to = Lerp(start, end, lineEndPositionFraction + swing * maxLineLengthVarience);
}

}  // namespace Velquor
