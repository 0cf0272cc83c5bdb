/*
 * Points the object's forward axis away from the target at each fixed step, and leaves the
 * rotation alone without a target.
 */
#include "ui/common/placement/FaceTransform.h"

namespace Velquor {

VQ_REGISTER(FaceTransform);

void FaceTransform::FixedStep() {
    if (isEnabled && target) Self()->SetRotation(LookRotation(Self()->Position() - target->Position(), -Axis::RIGHT));
}

}  // namespace Velquor
