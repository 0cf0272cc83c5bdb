/*
 * Polls the mouse, or the first touch on a phone, and measures the straight line from press to
 * release. A press counts as a start only where the object is visible and not covered by another
 * popup. The release is then held against the time limit and a shortest distance that was worked
 * out in pixels on the first frame.
 */
#include "ui/common/gestures/SwipeDetection.h"

#include "app/managers/MultiplatformManager.h"
#include "engine/input/Input.h"
#include "engine/input/Raycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

// Looks only at the frontmost hit and the popup above it in the hierarchy. No hit, a hit outside
// any popup, and a hit in the popup that holds the object itself all count as not covered.
bool IsUnderAnotherPopup(const Object& object, Vec2 position) {
    const std::vector<PointerHit> hits = Raycaster::CastAll(position);
    const Ref<PopupUI> popup = hits.empty() ? Ref<PopupUI>() : hits.front().object->FindInParents<PopupUI>();
    return popup && !object.IsWithin(*popup->Self());
}

}  // namespace

VQ_REGISTER(SwipeDetection);

void SwipeDetection::FirstFrame() {
    // A part of the phone's width, also in the column of a wider window.
    const Ref<Canvas> canvas = FindInParents<Canvas>();
    // With the default fraction of 0.15 and a canvas 1000 pixels wide, a swipe has to be longer
    // than 150 pixels.
    _minSwipeDistance = minSwipeDistancePercentage * (canvas ? canvas->Area() : UiSpace::Screen()).size.x;
}

void SwipeDetection::Update() {
    if (!MultiplatformManager::IsMobile()) {
        if (Input::WasPressed(MouseButton::Primary)) Begin(Input::MousePosition());
        if (Input::WasReleased(MouseButton::Primary)) End(Input::MousePosition());
    } else if (!Input::Touches().empty()) {
        const Touch touch = Input::Touches().front();
        if (touch.phase == TouchPhase::Began) Begin(touch.position);
        if (touch.phase == TouchPhase::Ended) End(touch.position);
    }
}

void SwipeDetection::Begin(Vec2 position) {
    if (!UiSpace::ContainsScreenPoint(*Self(), position)) return;
    // The objects of a closed popup stay active, and a swipe over the world must not work their controls.
    const std::optional<Rect> visible = UiSpace::VisibleScreenRect(*Self());
    if (!visible || !visible->Contains(position) || IsUnderAnotherPopup(*Self(), position)) return;
    _startPos = position;
    _startTime = Clock::Time();
}

void SwipeDetection::End(Vec2 position) {
    if (!_startPos || position == Vec2(0)) return;
    const auto elapsed = static_cast<float>(Clock::Time() - _startTime);
    const Vec2 delta = position - *_startPos;
    const float distance = glm::length(delta);
    // Both limits are strict. With a minimum of 150 pixels, a swipe of 300 pixels in 0.2 seconds
    // is reported with a ratio of 2, while one of exactly 150 pixels is not reported.
    if (elapsed < maxSwipeTime && distance > _minSwipeDistance)
        OnSwipe.Raise({Normalized(delta), elapsed, distance, distance / _minSwipeDistance});
}

}  // namespace Velquor
