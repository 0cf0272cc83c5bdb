#include "engine/xr/RayInteractor.h"

#include "engine/input/PointerEvents.h"
#include "engine/render/LineRenderer.h"
#include "engine/xr/TrackedPose.h"

namespace Velquor {
namespace {

constexpr int BEFORE_POINTER_EVENTS = -1;

void AimAll() {
    for (const RayInteractor* interactor : Roster<RayInteractor>::All()) interactor->Aim();
}

const FrameHook AIM_RAYS(FramePhase::Pointer, AimAll, BEFORE_POINTER_EVENTS);

Ref<Object> ClickableAt(Ref<Object> object) {
    while (object && !object->Find<ClickListener>()) object = object->Parent();
    return object;
}

}  // namespace

VQ_REGISTER(RayInteractor);

void RayInteractor::Describe(Fields& fields) {
    VQ_FIELDS(fields, uiEnabled, hoverHapticIntensity, clickHapticIntensity, hapticDuration, line, reticle, freeLength);
}

void RayInteractor::Created() {
    _hand = Require<TrackedPose>()->node;
}

XrDevice RayInteractor::Controller() const {
    return XrDevice(_hand);
}

int RayInteractor::PointerId() const {
    return PointerEvents::MOUSE + static_cast<int>(_hand);
}

std::optional<PointerHit> RayInteractor::CurrentUiHit() const {
    const PointerHit& hit = PointerEvents::Current(PointerId()).hit;
    return hit.object && hit.kind == RaycasterKind::Canvas ? std::optional(hit) : std::nullopt;
}

void RayInteractor::Aim() const {
    if (!uiEnabled || !Controller().IsController()) return PointerEvents::SetRay(PointerId(), std::nullopt, false);
    PointerEvents::SetRay(PointerId(), Ray{Self()->Position(), Self()->Forward()}, Controller().IsTriggerHeld());
}

void RayInteractor::Update() {
    const PointerEvent& pointer = PointerEvents::Current(PointerId());
    ShowRay(pointer.hit);

    const Ref<Object> clickable = ClickableAt(pointer.hit.object);
    if (clickable && clickable != _hovered) Pulse(hoverHapticIntensity);
    if (clickable && pointer.isPressed && !_wasPressed) Pulse(clickHapticIntensity);
    _hovered = clickable;
    _wasPressed = pointer.isPressed;
}

void RayInteractor::Disabled() {
    _roster.Leave();
    PointerEvents::SetRay(PointerId(), std::nullopt, false);
}

void RayInteractor::ShowRay(const PointerHit& hit) const {
    if (line) {
        line->SetEnabled(uiEnabled);
        line->useWorldSpace = false;
        line->from = Vec3(0);
        line->to = Axis::FORWARD * (hit.object ? hit.distance : freeLength);
    }
    if (reticle) {
        reticle->SetActive(static_cast<bool>(hit.object));
        reticle->SetPosition(hit.worldPoint);
    }
}

void RayInteractor::Pulse(float intensity) const {
    if (intensity > 0) Controller().SendHapticImpulse(0, intensity, hapticDuration);
}

}  // namespace Velquor
