/*
 * Swings the object's scale between scaleMin and scaleMax until stopped, each way taking half of
 * pulsateDuration. A restart kills the running tween before storing a new one.
 */
#include "ui/common/animation/PulsatingEffect.h"

namespace Velquor {

VQ_REGISTER(PulsatingEffect);

void PulsatingEffect::FirstFrame() {
    if (autoStart) StartPulsating();
}

void PulsatingEffect::StartPulsating() {
    StopPulsating();
    pulsateSequence = Animate(Self(), Prop::Scale, Vec3(scaleMax), pulsateDuration / 2)
                          .SetEase(Ease::InOutSine)
                          .OnStart([this] { ResetScale(); })
                          .SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

}  // namespace Velquor
