/*
 * Feeds the ray and trigger of each controller to the pointer events and draws the result. In the
 * pointer phase a frame hook walks the roster and has the enabled interactors aim. The hits are
 * read back under the hand's pointer id, by the queries and by Update, which sizes the beam and
 * places the reticle.
 */
#include "engine/xr/RayInteractor.h"

#include "engine/input/PointerEvents.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/xr/TrackedPose.h"

namespace Velquor {
namespace {

constexpr int BEFORE_POINTER_EVENTS = -1;

void AimAll() {
    for (const RayInteractor* interactor : Roster<RayInteractor>::All()) interactor->Aim();
}

const FrameHook AIM_RAYS(FramePhase::Pointer, AimAll, BEFORE_POINTER_EVENTS);

}  // namespace

VQ_REGISTER(RayInteractor);

void RayInteractor::Describe(Fields& fields) {
    VQ_FIELDS(fields, uiEnabled, hoverHapticIntensity, hoverHapticDuration, clickHapticIntensity, clickHapticDuration,
              beam, reticle, freeLength);
}

void RayInteractor::Created() {
    // Read once, so a later change of the pose's node doesn't reach the pointer.
    _hand = Require<TrackedPose>()->node;
}

XrDevice RayInteractor::Controller() const {
    return XrDevice(_hand);
}

// The hand's place in the enum is added to the mouse's id: Head is 0, so the left hand gets MOUSE
// + 1 and the right MOUSE + 2.
int RayInteractor::PointerId() const {
    return PointerEvents::MOUSE + static_cast<int>(_hand);
}

std::optional<PointerHit> RayInteractor::CurrentHit() const {
    const PointerHit& hit = PointerEvents::Current(PointerId()).hit;
    return hit.object ? std::optional(hit) : std::nullopt;
}

std::optional<PointerHit> RayInteractor::CurrentUiHit() const {
    const std::optional<PointerHit> hit = CurrentHit();
    return hit && hit->kind == RaycasterKind::Canvas ? hit : std::nullopt;
}

bool RayInteractor::IsOnValidTarget() const {
    const std::optional<PointerHit> hit = CurrentUiHit();
    return hit && hit->object && hit->object->FindInParents<Selectable>();
}

void RayInteractor::Aim() const {
    // The lack of a ray is passed on too, so that one from an earlier frame doesn't linger.
    if (!uiEnabled || !Controller().IsController()) return PointerEvents::SetRay(PointerId(), std::nullopt, false);
    PointerEvents::SetRay(PointerId(), Ray{Self()->Position(), Self()->Forward()}, Controller().IsTriggerHeld());
}

void RayInteractor::Disabled() {
    // Once off the roster it is no longer aimed, so its last ray has to be withdrawn here.
    _roster.Leave();
    PointerEvents::SetRay(PointerId(), std::nullopt, false);
}

void RayInteractor::Update() {
    const std::optional<PointerHit> hit = CurrentHit();
    if (beam) {
        beam->SetActive(uiEnabled);
        beam->SetLocalScale({1, 1, hit ? hit->distance : freeLength});
    }
    if (reticle) {
        reticle->SetActive(hit.has_value());
        if (hit) reticle->SetPosition(hit->worldPoint);
    }
}

}  // namespace Velquor
