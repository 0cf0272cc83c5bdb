/*
 * Scales the target along a sine wave, around the scale it had at creation.
 */
#include "progression/summary/score/ScoreShadowDistortion.h"

namespace Velquor {

VQ_REGISTER(ScoreShadowDistortion);

void ScoreShadowDistortion::Describe(Fields& fields) {
    VQ_REQUIRED(fields, target);
    VQ_FIELDS(fields, scaleSpeed, scaleMin, scaleMax);
}

void ScoreShadowDistortion::Update() {
    // Maps the sine from -1..1 to 0..1; at speed 1 a cycle takes about 6.3 s.
    const auto breath = static_cast<float>((std::sin(Clock::Time() * scaleSpeed) + 1) / 2);
    target->SetLocalScale(_startScale * Lerp(scaleMin, scaleMax, breath));
}

}  // namespace Velquor
