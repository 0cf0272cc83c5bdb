/*
 * Turns one-finger drags into a target position and moves the map towards it. Update reads the
 * touches and shifts the target; FixedStep clamps it and glides 30% of the remaining way. Centring
 * a marker runs a timed animation on the transform instead, and the glide waits until that ends.
 * Positions are in the parent's units, so points on the map are multiplied by the scale.
 */
#include "cityhome/map/CityMapScroller.h"

#include "cityhome/map/CityMapMarker.h"
#include "cityhome/map/CityMapScaler.h"
#include "cityhome/map/MapHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {
namespace {

/// Movement in one frame that starts a scroll: at once, and after the finger has been down for a while.
constexpr float DISTANCE_THRESHOLD = 2.5f;
constexpr float DISTANCE_THRESHOLD_LONG = 1;
constexpr float TIME_THRESHOLD = 0.4f;

constexpr float TOLERANCE = 0.01f;
constexpr float GLIDE_SHARE = 0.3f;
constexpr float CENTER_SECONDS = 0.4f;

}  // namespace

VQ_REGISTER(CityMapScroller);

void CityMapScroller::Describe(Fields& fields) {
    VQ_REQUIRED(fields, mapMask, mapTransform, mapScaler, canvasRaycaster);
}

void CityMapScroller::Update() {
    // The primary mouse button counts as a touch.
    const auto touches = Input::Touches();
    if (touches.size() > 1) {
        _wasMultiTouch = true;
    } else if (touches.empty() || touches[0].phase == TouchPhase::Ended || touches[0].phase == TouchPhase::Cancelled) {
        EndTouch();
    } else {
        // When a second finger lifts, the remaining one counts as a new touch. Its distance from
        // the last recorded point would otherwise make the map jump.
        HandleInput(touches[0].position, std::exchange(_wasMultiTouch, false) ? TouchPhase::Began : touches[0].phase);
    }
}

void CityMapScroller::HandleInput(Vec2 position, TouchPhase phase) {
    // Off the map the last position is not updated either, so a finger that comes back is measured
    // from its last point on the map.
    if (!MapHelper::IsGestureOnMap(*canvasRaycaster, *mapMask, position)) return;
    if (phase == TouchPhase::Began) {
        _startedValidScroll = true;
        _touchStartTime = Clock::RealTime();
    } else if (_startedValidScroll) {
        FollowFinger(position);
    }
    _lastTouchPosition = position;
}

void CityMapScroller::FollowFinger(Vec2 position) {
    const auto onMap = [this](Vec2 point) { return UiSpace::ScreenToLocal(*mapTransform, point).value_or(Vec2()); };
    // Both points are converted with the map as it lies now, so its own gliding does not count as
    // finger movement. At scale 1.5, a drag of 30 in the parent is 20 on the map, and the factor
    // makes it 30 again.
    const Vec2 movement = (onMap(position) - onMap(_lastTouchPosition)) * mapScaler->GetCurrentScale();
    const bool isHeldLong = Clock::RealTime() - _touchStartTime >= TIME_THRESHOLD;
    // Once set, this holds until the touch ends, so a drag that slows down still follows the
    // finger.
    if (glm::length(movement) > (isHeldLong ? DISTANCE_THRESHOLD_LONG : DISTANCE_THRESHOLD)) _isScrolling = true;
    if (_isScrolling) _targetPosition += movement;
}

void CityMapScroller::EndTouch() {
    _isScrolling = false;
    _startedValidScroll = false;
    _wasMultiTouch = false;
}

void CityMapScroller::FixedStep() {
    // A window of another shape may have changed the scale: the middle of the mask keeps its place on the map.
    if (const float factor = mapScaler->KeepCovering(); factor != 1) {
        // The stored position is out of date during an animated move, so the move is finished
        // before the factor is applied.
        if (_animation.IsActive()) _animation.Complete();
        _targetPosition *= factor;
        SetPosition(_position * factor);
    }
    if (_animation.IsActive()) return;
    CheckIfOutOfBounds();
    if (glm::distance(_targetPosition, _position) > TOLERANCE)
        SetPosition(glm::mix(_position, _targetPosition, GLIDE_SHARE));
}

void CityMapScroller::SetPosition(Vec2 position) {
    _position = position;
    mapTransform->SetLocalPosition({position, mapTransform->LocalZ()});
    OnMapScrollChanged.Raise(position);
}

void CityMapScroller::SetPivot(Vec2 pivot) {
    // Worked out before the pivot changes. For a map 1000 wide at scale 1.5, moving the pivot from
    // 0.5 to 0.6 shifts the position by 150.
    const Vec2 shift = mapTransform->Size() * (pivot - mapTransform->Pivot()) * mapScaler->GetCurrentScale();
    mapTransform->SetPivot(pivot);
    mapTransform->SetLocalPosition(mapTransform->LocalPosition() + Vec3(shift, 0));
}

void CityMapScroller::CheckIfOutOfBounds() {
    // Uses the target scale, so the limits fit the zoom once it has arrived. A map 1000 wide at
    // 1.5 behind a mask of 1200 overhangs by 300 and may move 150 either way; an extra border of
    // 40 adds 20 to its limit.
    const Vec2 overhang = mapTransform->Size() * mapScaler->GetTargetScale() - mapMask->Size();
    if (overhang.x < 0 || overhang.y < 0) return;
    const auto& [left, right, top, bottom] = _mapExtraBorderInfo;
    _targetPosition =
        glm::clamp(_targetPosition, -(overhang + Vec2(left, top)) / 2.f, (overhang + Vec2(right, bottom)) / 2.f);
}

void CityMapScroller::CenterMarker(Ref<CityMapMarker> marker, bool instant, float offsetY) {
    // A new zoom target has to be set before this call. At a target scale of 1.5, a marker at
    // (200, 50) puts the map at (-300, -75), before clamping.
    MoveTo(Vec2(0, offsetY) - Vec2(marker->Self()->LocalPosition()) * mapScaler->GetTargetScale(), instant);
}

void CityMapScroller::CenterMarkerGroup(const std::vector<Ref<CityMapMarker>>& markers, bool instant) {
    Vec2 sum(0);
    for (const Ref<CityMapMarker>& marker : markers) sum += Vec2(marker->Self()->LocalPosition());
    MoveTo(-sum / static_cast<float>(markers.size()) * mapScaler->GetTargetScale(), instant);
}

void CityMapScroller::MoveTo(Vec2 target, bool instant) {
    _targetPosition = target;
    CheckIfOutOfBounds();
    if (instant) {
        SetPosition(_targetPosition);
    } else {
        AnimateToPosition(_targetPosition, CENTER_SECONDS, Ease::OutCubic);
    }
}

void CityMapScroller::AnimateToPosition(Vec2 target, float duration, Ease ease) {
    _animation.Kill();
    _animation = Animate(mapTransform, Prop::LocalPosition, Vec3(target, mapTransform->LocalZ()), duration);
    // Only now do the stored positions catch up. The captured target replaces whatever a drag
    // added to _targetPosition meanwhile, so the map does not glide off afterwards.
    _animation.SetEase(ease).OnComplete([this, target] {
        _targetPosition = target;
        SetPosition(target);
    });
}

void CityMapScroller::StopAnimation() {
    _animation.Kill();
    _targetPosition = _position;
    SetPosition(_position);
}

}  // namespace Velquor
