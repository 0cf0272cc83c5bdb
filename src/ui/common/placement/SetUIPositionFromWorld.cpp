#include "ui/common/placement/SetUIPositionFromWorld.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

VQ_REGISTER(SetUIPositionFromWorld);

void SetUIPositionFromWorld::SetWorldTarget(Ref<Object> target) {
    worldTarget = target;
    SetPosition();
}

void SetUIPositionFromWorld::SetPosition() {
    const Ref<Camera> camera = Camera::Main();
    // From the parent, so that a canvas that only fades this object is not taken for its frame of reference.
    const Ref<Canvas> canvas = Self()->Parent() ? Self()->Parent()->FindInParents<Canvas>() : nullptr;
    if (!worldTarget || !camera || !canvas) return;

    const Vec3 screenPoint = camera->WorldToScreenPoint(worldTarget->Position() + worldOffset);
    if (screenPoint.z < 0) return;
    if (const std::optional<Vec2> local = UiSpace::ScreenToLocal(*canvas->Self(), screenPoint))
        Self()->SetAnchoredPosition(*local + screenOffset);
}

}  // namespace Velquor
