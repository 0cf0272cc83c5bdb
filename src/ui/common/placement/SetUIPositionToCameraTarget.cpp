/*
 * Hands the latest camera target to the positioning component once, on the first frame, so targets
 * created later are not picked up.
 */
#include "ui/common/placement/SetUIPositionToCameraTarget.h"

#include "ui/common/placement/SetUIPositionFromWorld.h"
#include "world/camera/CameraMobileTarget.h"

namespace Velquor {

VQ_REGISTER(SetUIPositionToCameraTarget);

void SetUIPositionToCameraTarget::Describe(Fields& fields) {
    VQ_FIELDS(fields, setPositionBehaviour);
}

void SetUIPositionToCameraTarget::FirstFrame() {
    if (!setPositionBehaviour) setPositionBehaviour = Find<SetUIPositionFromWorld>();
    // Without a camera target the component keeps the world target it already has.
    if (setPositionBehaviour && CameraMobileTarget::LatestTarget)
        setPositionBehaviour->SetWorldTarget(CameraMobileTarget::LatestTarget->Self());
}

}  // namespace Velquor
