#pragma once

#include "onboarding/tutorial/hints/GlowingHint.h"

namespace Velquor {

class LineRenderer;

/// A glowing line along most of the way between two objects.
class HintLineController : public GlowingHint {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Shape(float swing) override;

    Ref<Object> startTransform;
    Ref<Object> endTransform;
    float lineStartPositionFraction = 0.2f;
    float lineEndPositionFraction = 0.8f;
    float maxLineLengthVarience = 0.05f;

    Ref<LineRenderer> lineRenderer;
};

}  // namespace Velquor
