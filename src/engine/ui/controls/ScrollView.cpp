/*
 * Moves content behind a viewport and keeps it within its ends. Drags and wheel turns move it at
 * once; LateUpdate then rebuilds the layout, measures the drag's speed or lets Coast play it out,
 * reports a changed position and tells the mask what is hidden on each side. ContentBounds
 * measures the content in the viewport's units, and Correction derives from it how far the content
 * is past an end. Drag, wheel and coasting all rely on those two.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/Mirror.h"

namespace Velquor {

VQ_REGISTER(ScrollView);

namespace {

constexpr float WHEEL_STEP = 110;
/// Rates at which things die away, per second: a fling, a fling past the end, an overstretch, and old drag speed.
constexpr float FRICTION = 2.2f;
constexpr float EDGE_FRICTION = 28;
constexpr float SPRING = 12;
constexpr float VELOCITY_SMOOTHING = 20;
// Decay alone never reaches zero, so a slower fling than this is stopped.
constexpr float MIN_SPEED = 4;
/// Less than this is rounding, not distance.
constexpr float TOLERANCE = 0.05f;
/// Past the end the content follows the pointer by this share at first, and not at all at that share of the viewport.
constexpr float STRETCH_FOLLOW = 0.55f;
constexpr float MAX_STRETCH = 0.4f;

// The share left after exponential decay, which does not depend on the frame rate: at rate 12, a
// tenth of a second leaves about 0.30, in one step or in ten.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

Ref<Object> ScrollView::Content() const {
    if (content) return content;
    return Viewport()->ChildCount() > 0 ? &Viewport()->ChildAt(0) : nullptr;
}

void ScrollView::SetHorizontal(bool value) {
    // An unset vertical follows from horizontal, so it is pinned to its present value first;
    // otherwise switching one axis would switch the other too.
    vertical = ScrollsOn(VERTICAL);
    horizontal = value;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 hidden = Viewport()->LocalRect().min - ContentBounds().min;
    // Content 300 wide in a viewport of 100 has a range of 200; with 50 hidden on the left this
    // gives 0.25. Content that fits counts as being at the left and the top.
    return {range.x > TOLERANCE ? hidden.x / range.x : 0, range.y > TOLERANCE ? hidden.y / range.y : 1};
}

Vec2 ScrollView::Range() const {
    return glm::max(ContentBounds().size - Viewport()->Size(), 0.f);
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // A drag at exactly 45 degrees counts as vertical.
    return ScrollsOn(std::abs(direction.x) > std::abs(direction.y) ? HORIZONTAL : VERTICAL);
}

void ScrollView::DragBegan(const PointerEvent& event) {
    // From where the press began, so that what was grabbed stays under the pointer.
    _dragPoint = Vec2(Viewport()->ToLocalPoint(event.pressHit.worldPoint));
}

void ScrollView::Dragged(const PointerEvent& event) {
    const std::optional<Vec2> point = UiSpace::ToLocal(*Viewport(), event.probe);
    if (!point || !_dragPoint) return;

    const Vec2 step = *point - *std::exchange(_dragPoint, point);
    const Vec2 stretchBefore = glm::abs(Correction());
    MoveContent(step);
    // Records the whole step, before resistance takes part of it back, so that a fling starts from
    // the pointer's own speed.
    _draggedDistance += step;

    const Vec2 correction = Correction();
    if (movement == ScrollMovement::Clamped) return MoveContent(correction);
    const Vec2 limit = glm::max(Viewport()->Size() * MAX_STRETCH, 1.f);
    const Vec2 added = glm::max(glm::abs(correction) - stretchBefore, 0.f);
    // In a viewport of 500 the limit is 200. Pulling 20 past the end from rest allows about 10.7,
    // and the other 9.3 are taken back; when 100 are already stretched, the same pull allows only
    // about 5.4.
    const Vec2 allowed = glm::max(limit - stretchBefore, 0.f) * (1.f - glm::exp(-STRETCH_FOLLOW * added / limit));
    MoveContent(glm::sign(correction) * (added - allowed));
}

bool ScrollView::WantsWheel(Vec2 notches) const {
    if ((notches.x != 0 && ScrollsOn(HORIZONTAL)) || (notches.y != 0 && ScrollsOn(VERTICAL))) return true;
    if (notches.y == 0 || !ScrollsOn(HORIZONTAL)) return false;
    const float movement = WheelMovement({0, notches.y}).x;
    const float range = Range().x;
    const float hidden = NormalizedX() * range;
    // Moving left needs content hidden on the right, which is the range less what is hidden on the
    // left; moving right needs content hidden on the left.
    return movement < 0 ? hidden < range - TOLERANCE : hidden > TOLERANCE;
}

void ScrollView::WheelTurned(const PointerEvent& event) {
    StopMovement();
    MoveContent(WheelMovement(event.wheelNotches));
    // Takes back the whole overshoot at once, so the wheel does not stretch even an elastic view.
    MoveContent(Correction());
}

Vec2 ScrollView::WheelMovement(Vec2 notches) const {
    // Turning the wheel away from the user shows what lies above, and turning it to the right what lies there.
    Vec2 movement = -notches * WHEEL_STEP;
    if (!ScrollsOn(VERTICAL)) {
        // Turning it towards the user reads on along a strip, which runs leftwards in a right-to-left interface.
        const float along = notches.y * WHEEL_STEP;
        // One notch towards the user, y = -1, moves the content 110 to the left, or to the right
        // when mirrored.
        movement.x += Layout::IsRightToLeft() ? -along : along;
    }
    return movement * Vec2(ScrollsOn(HORIZONTAL), ScrollsOn(VERTICAL));
}

float ScrollView::PreferredWidth() {
    return Content() ? Layout::WidthOf(*Content()) : 0;
}

float ScrollView::PreferredHeight(float width) {
    const Ref<Object> object = Content();
    if (!object) return 0;
    // Content stretched between its anchors gets its width from the view: anchored to both sides
    // with a size delta of -20, it is measured at 280 in a view of 300.
    const bool followsWidth = object->AnchorMin().x != object->AnchorMax().x;
    return Layout::HeightOf(*object, followsWidth ? width + object->SizeDelta().x : Layout::WidthOf(*object));
}

void ScrollView::Describe(Fields& fields) {
    VQ_FIELDS(fields, viewport, content, horizontal, vertical, movement, inertia);
}

void ScrollView::Created() {
    if (!Viewport()->Find<Mask>()) Viewport()->Add<Mask>();
    // Pins the fallback down, so that reordering the children later does not change which object
    // scrolls.
    content = Content();
    // Both anchors at the centre are taken as not anchored, so content centred on purpose is moved
    // as well.
    if (content && content->AnchorMin() == Vec2(0.5f) && content->AnchorMax() == Vec2(0.5f)) AnchorContent(*content);
}

void ScrollView::AnchorContent(Object& object) const {
    if (!horizontal) {
        object.SetAnchors({object.HasOwnSize(HORIZONTAL) ? 0.5f : 0, 1}, {object.HasOwnSize(HORIZONTAL) ? 0.5f : 1, 1});
        object.SetPivot({0.5f, 1});
        return;
    }
    // A row is stretched to the viewport's height only if the view does not scroll vertically and
    // the row has no height of its own.
    object.SetAnchors({0, ScrollsOn(VERTICAL) || object.HasOwnSize(VERTICAL) ? 1 : 0}, {0, 1});
    object.SetPivot({0, 1});
    if (!object.Find<Mirror>()) object.Add<Mirror>();
}

void ScrollView::Disabled() {
    // A drag left over here would keep IsDragging true, and Coast would not run after the view is
    // enabled again.
    _dragPoint.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!Content()) return;
    // The limits must come from this frame's content, or a list that grew would be pulled back to its old end.
    Layout::Rebuild();

    const float seconds = Clock::UnscaledDeltaTime();
    // Emptied in each update, dragging or not, so that the rest of one drag does not count towards
    // the speed of the next.
    const Vec2 dragged = std::exchange(_draggedDistance, {});
    if (!IsDragging()) {
        Coast(seconds);
    } else if (seconds > 0) {
        const Vec2 speed = dragged * Vec2(ScrollsOn(HORIZONTAL), ScrollsOn(VERTICAL)) / seconds;
        // At 60 frames a second about 0.72 of the old velocity stays each frame. A pointer held
        // still therefore wears it down, and letting go after a pause flings nothing.
        _velocity = Lerp(speed, _velocity, Remaining(VELOCITY_SMOOTHING, seconds));
    }

    const Vec2 position = Content()->AnchoredPosition();
    // Comparing positions also catches moves made by other code. The first update has nothing to
    // compare with and raises no event.
    if (std::exchange(_reportedPosition, position).value_or(position) != position) {
        OnScrolled.Raise(NormalizedPosition());
    }

    if (const Ref<Mask> mask = Viewport()->Find<Mask>()) {
        const Rect view = Viewport()->LocalRect();
        const Rect bounds = ContentBounds();
        // In the order top, right, bottom, left.
        mask->SetHiddenContent({std::max(bounds.Max().y - view.Max().y, 0.f),
                                std::max(bounds.Max().x - view.Max().x, 0.f), std::max(view.min.y - bounds.min.y, 0.f),
                                std::max(view.min.x - bounds.min.x, 0.f)});
    }
}

void ScrollView::Coast(float seconds) {
    // Without inertia the speed gathered while dragging is dropped here, and only the pull back to
    // the end remains.
    if (!inertia) StopMovement();
    MoveContent(_velocity * seconds);

    Vec2 correction = Correction();
    for (const int axis : {HORIZONTAL, VERTICAL}) {
        const bool isPastEnd = correction[axis] != 0;
        _velocity[axis] *= Remaining(isPastEnd ? EDGE_FRICTION : FRICTION, seconds);
        const bool hitsWall = isPastEnd && movement == ScrollMovement::Clamped;
        if (hitsWall || std::abs(_velocity[axis]) < MIN_SPEED) _velocity[axis] = 0;
        // At 60 frames a second the spring takes back about 0.18 of an overstretch each frame, 9
        // of 50. The last unit goes in one step, since a share of the rest would never quite
        // arrive.
        if (!hitsWall && std::abs(correction[axis]) > 1) correction[axis] *= 1 - Remaining(SPRING, seconds);
    }
    MoveContent(correction);
}

Rect ScrollView::ContentBounds() const {
    const Ref<Object> object = Content();
    if (!object) return Viewport()->LocalRect();

    // A direct child needs no round trip through the world, which a view scaled to nothing would not survive.
    const Vec2 scale = object->LocalScale();
    const Vec2 origin = object->LocalPosition();
    Rect bounds = object->Parent() == Viewport() ? Rect::FromCorners(origin + object->LocalRect().min * scale,
                                                                     origin + object->LocalRect().Max() * scale)
                                                 : UiSpace::RectIn(*object, *Viewport());
    const Vec2 shortfall = glm::max(Viewport()->Size() - bounds.size, 0.f);
    // The pivot decides where small content rests: 60 high in a viewport of 100 with its pivot at
    // the top, it grows by 40 downwards, so Correction holds it to the top.
    return {bounds.min - shortfall * object->Pivot(), bounds.size + shortfall};
}

Vec2 ScrollView::Correction() const {
    const Rect bounds = ContentBounds();
    const Rect& view = Viewport()->LocalRect();
    // The bounds are at least as large as the view, so at most one term counts on an axis. With a
    // view from 0 to 100 and content from 30 to 330, the result is -30.
    Vec2 correction = glm::min(view.min - bounds.min, 0.f) + glm::max(view.Max() - bounds.Max(), 0.f);
    for (const int axis : {HORIZONTAL, VERTICAL}) {
        // Rounding must not count as being past the end, or Coast would brake an ordinary fling
        // with the edge friction.
        const bool matters = std::isfinite(correction[axis]) && std::abs(correction[axis]) >= TOLERANCE;
        if (!ScrollsOn(axis) || !matters) correction[axis] = 0;
    }
    return correction;
}

void ScrollView::MoveContent(Vec2 distance) {
    distance *= Vec2(ScrollsOn(HORIZONTAL), ScrollsOn(VERTICAL));
    const Ref<Object> object = Content();
    if (object && distance != Vec2()) object->SetAnchoredPosition(object->AnchoredPosition() + distance);
}

void ScrollView::SetNormalized(int axis, float value) {
    const Ref<Object> object = Content();
    if (!object) return;
    Layout::Rebuild();

    Vec2 position = object->AnchoredPosition();
    // Works out where the content's lower edge belongs and adds the difference: with a range of
    // 200, a view starting at 0 and a value of 0.25 it belongs at -50, so from -10 it moves by
    // -40.
    position[axis] += Viewport()->LocalRect().min[axis] - value * Range()[axis] - ContentBounds().min[axis];
    if (std::isfinite(position[axis])) object->SetAnchoredPosition(position);
    _velocity[axis] = 0;
}

}  // namespace Velquor
