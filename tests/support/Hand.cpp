/*
 * Works the app as a user's pointer and keyboard would, by injecting input and running frames so
 * that the engine takes it in. Before pointing at a target it looks for a spot where the pointer
 * would really get to it and waits until that spot stops moving. Gestures are built from move,
 * press and release, and each of these runs its own frames, so their order is also their order in
 * time.
 */
#include "support/Hand.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/UiWalk.h"

namespace Velquor {
namespace {

constexpr double PATIENCE_SECONDS = 5;
constexpr double LONGEST_SETTLING_SECONDS = 1;
constexpr float REST_PIXELS = 0.5f;
constexpr int GLIDE_FRAMES = 15;
constexpr int TAP_FRAMES = 2;

/// The middle first; the others serve where something else lies over it, as a popup over its background.
constexpr Vec2 SPOTS[] = {{0.5f, 0.5f}, {0.5f, 0.95f}, {0.5f, 0.05f}, {0.05f, 0.5f}, {0.95f, 0.5f}};

Ref<Object> TopmostAt(Vec2 point) {
    const std::vector<PointerHit> hits = Raycaster::CastAll(point);
    return hits.empty() ? nullptr : hits.front().object;
}

bool IsCoveredBy(const Object& lower, const Object& upper) {
    if (lower.IsWithin(upper)) return false;
    // Off the overlay there is no order to compare, so whatever was hit counts as lying over it.
    if (!UiSpace::IsOnOverlay(lower)) return true;
    // Later entries of the walk lie above earlier ones, and each part of `lower` resets the
    // answer. The order label, popup gives true; popup, label gives false.
    bool isAbove = false;
    for (const UiWalk::Entry& entry : UiWalk::Collect(Canvas::Roots(CanvasMode::Overlay))) {
        if (entry.object->IsWithin(lower)) isAbove = false;
        if (entry.object == &upper) isAbove = true;
    }
    return isAbove;
}

bool GetsTo(const Object& target, Vec2 point) {
    const Ref<Object> top = TopmostAt(point);
    if (top && top->IsWithin(target)) return true;
    // A target that listens for the pointer itself has to be hit itself; being visible is not
    // enough.
    if (target.Find<PointerListener>()) return false;

    // What takes no hits itself, such as a label, can be pointed at while its control does and nothing lies over it.
    const Ref<ClickListener> control = target.FindInParents<ClickListener>();
    if (control) return top && top->FindInParents<ClickListener>() == control && !IsCoveredBy(target, *top);
    return !top || !IsCoveredBy(target, *top);
}

std::optional<Vec2> FreePointOf(const ScreenTarget& target) {
    const std::vector<ScreenTarget::Match> matches = target.Find();
    // The spots form the outer loop, so the middle of each match is tried before the edge of any.
    for (const Vec2& spot : SPOTS) {
        for (const auto& [object, area] : matches) {
            // An area at (100, 200) of size (80, 40) gives (140, 238) for the spot (0.5, 0.95).
            const Vec2 point = area.min + area.size * spot;
            if (GetsTo(*object, point)) return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(const ScreenTarget& target) {
    const std::vector<ScreenTarget::Match> matches = target.Find();
    if (matches.empty()) return target.ToString() + " is not on the screen";
    const Ref<Object> top = TopmostAt(matches.front().area.Center());
    return fmt::format("{} cannot be reached: the pointer hits {}", target.ToString(), top ? top->Path() : "nothing");
}

}  // namespace

std::optional<Vec2> Hand::ReachNow(const ScreenTarget& target) {
    return FreePointOf(target);
}

Vec2 Hand::Reach(const ScreenTarget& target) {
    std::optional<Vec2> point;
    // Each look overwrites `point`, so a target that vanishes again leaves it empty instead of
    // keeping a stale position.
    const auto look = [&] { return (point = FreePointOf(target)).has_value(); };
    _engine.RunUntil(look, PATIENCE_SECONDS);

    const double end = Clock::RealTime() + LONGEST_SETTLING_SECONDS;
    // Follows a target that is still sliding in: a shift of 3 pixels in a frame means another
    // round, one below half a pixel ends it. When the time is up, the latest point is used even if
    // it still moves. A target lost for good leaves `point` empty and ends in the exception.
    while (point && Clock::RealTime() < end) {
        const Vec2 before = *point;
        _engine.RunFrames();
        if (_engine.RunUntil(look, PATIENCE_SECONDS) && glm::distance(*point, before) < REST_PIXELS) break;
    }
    if (!point) throw std::runtime_error(WhyUnreachable(target));
    return *point;
}

void Hand::MoveTo(Vec2 point) {
    Input::Inject::MouseMove(point);
    _engine.RunFrames();
}

void Hand::Press() {
    Input::Inject::Button(MouseButton::Primary, true);
    _engine.RunFrames(TAP_FRAMES);
}

void Hand::Release() {
    Input::Inject::Button(MouseButton::Primary, false);
    _engine.RunFrames(TAP_FRAMES);
}

void Hand::TapAt(Vec2 point) {
    MoveTo(point);
    Press();
    Release();
}

void Hand::DoubleTapAt(Vec2 point) {
    TapAt(point);
    // The pointer is not moved between the taps, so both land on the same spot.
    Input::Inject::Button(MouseButton::Primary, true, 2);
    _engine.RunFrames(TAP_FRAMES);
    Release();
}

void Hand::GlideTo(Vec2 point) {
    const Vec2 start = Input::MousePosition();
    // Counting from 1 skips the starting point and makes the last step 15/15, which lands exactly
    // on `point`. Each step runs a frame, so the app sees a movement and not a jump.
    for (int frame = 1; frame <= GLIDE_FRAMES; ++frame) MoveTo(Lerp(start, point, float(frame) / GLIDE_FRAMES));
}

void Hand::DragFrom(Vec2 point, Vec2 distance) {
    MoveTo(point);
    Press();
    GlideTo(Input::MousePosition() + distance);
    Release();
}

void Hand::Wheel(const ScreenTarget& target, Vec2 notches) {
    // The wheel input carries no position, so the pointer must be over the target first.
    Hover(target);
    Input::Inject::Wheel(notches);
    _engine.RunFrames();
}

void Hand::Type(std::string text) {
    Input::Inject::Text(std::move(text));
    _engine.RunFrames();
}

void Hand::SetKey(std::string key, bool down) {
    Input::Inject::Key(std::move(key), down);
    _engine.RunFrames();
}

void Hand::TapKey(const std::string& key) {
    // Down and up run in separate frames, so the app can see the key held in between.
    SetKey(key, true);
    SetKey(key, false);
}

}  // namespace Velquor
