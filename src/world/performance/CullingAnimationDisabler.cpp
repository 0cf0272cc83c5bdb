/*
 * Passes the reported visibility on to each listed animator and ignores the distance level, so a
 * far object keeps animating while it is shown.
 */
#include "world/performance/CullingAnimationDisabler.h"

#include "engine/animation/Animator.h"

namespace Velquor {

VQ_REGISTER(CullingAnimationDisabler);

void CullingAnimationDisabler::Describe(Fields& fields) {
    VQ_FIELDS(fields, animators);
}

void CullingAnimationDisabler::OnLODChanged(bool isShown, DistanceLevel) {
    for (const Ref<Animator>& animator : animators) animator->SetEnabled(isShown);
}

}  // namespace Velquor
