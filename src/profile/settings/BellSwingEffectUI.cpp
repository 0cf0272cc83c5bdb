/*
 * Swings its object from side to side with a chain of tweens that starts itself again after each
 * pause.
 */
#include "profile/settings/BellSwingEffectUI.h"

namespace Velquor {

VQ_REGISTER(BellSwingEffectUI);

void BellSwingEffectUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, initialDelay, swingDelay, swingDuration, swingAngle, swingCount);
}

Task<> BellSwingEffectUI::StartSwinging() {
    co_await Seconds(initialDelay);
    Ring();
}

void BellSwingEffectUI::Ring() {
    const Vec3 toSide(0, 0, swingAngle);
    const Sequence ring = NewSequence();
    // Each swing ends where it began: with the default angle, 15 - 30 + 15 = 0. It takes 0.075 +
    // 0.15 + 0.075 = 0.3 seconds, so three swings take 0.9.
    for (int swing = 0; swing < swingCount; ++swing) {
        ring.Append(AnimateRotationBy(Self(), toSide, swingDuration / 2))
            .Append(AnimateRotationBy(Self(), -2.f * toSide, swingDuration))
            .Append(AnimateRotationBy(Self(), toSide, swingDuration / 2));
    }
    ring.AppendInterval(swingDelay).OnComplete([this] { Ring(); });
}

}  // namespace Velquor
