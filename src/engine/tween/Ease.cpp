/*
 * Shapes progress with plain functions that keep no state. The quad, cubic, expo and back curves
 * are written once, as slow starts, and Out and InOut mirror them into the other forms. ApplyEase
 * settles both ends before it picks a curve, so the curves only have to hold strictly between 0
 * and 1.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace Velquor {
namespace {

float InQuad(float t) {
    return t * t;
}

float InCubic(float t) {
    return t * t * t;
}

// Gives about 0.001 instead of 0 at t = 0, so it relies on ApplyEase for exact ends.
float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}

constexpr float BACK_OVERSHOOT = 1.70158f;
// Each half of the in-out curve is squeezed into half the time, so it overshoots by more to look as strong.
constexpr float IN_OUT_BACK_OVERSHOOT = BACK_OVERSHOOT * 1.525f;

// Negative while t is below overshoot / (overshoot + 1), about 0.63 for BACK_OVERSHOOT.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float InBack(float t) {
    return Back(t, BACK_OVERSHOOT);
}

float InBackForInOut(float t) {
    return Back(t, IN_OUT_BACK_OVERSHOOT);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// The halves meet at 0.5 because in(1) is 1. With InQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t) {
    // Time is stretched to 0..2.75. Neighbouring pieces both reach 1 where x is 1, 2 and 2.5, so
    // the curve has no jumps.
    const float x = t * 2.75f;
    if (x < 1) return InQuad(x);
    if (x < 2) return InQuad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return InQuad(x - 2.25f) + 0.9375f;
    return InQuad(x - 2.625f) + 0.984375f;
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InQuad: return InQuad(progress);
        case Ease::OutQuad: return Out(InQuad, progress);
        case Ease::InOutQuad: return InOut(InQuad, progress);
        case Ease::InCubic: return InCubic(progress);
        case Ease::OutCubic: return Out(InCubic, progress);
        case Ease::InOutCubic: return InOut(InCubic, progress);
        case Ease::InOutSine: return (1 - std::cos(PI * progress)) / 2;
        case Ease::InExpo: return InExpo(progress);
        case Ease::OutExpo: return Out(InExpo, progress);
        case Ease::InBack: return InBack(progress);
        case Ease::OutBack: return Out(InBack, progress);
        case Ease::InOutBack: return InOut(InBackForInOut, progress);
        case Ease::OutCirc: return std::sqrt(1 - InQuad(1 - progress));
        case Ease::OutBounce: return OutBounce(progress);
    }
    return progress;
}

}  // namespace Velquor
