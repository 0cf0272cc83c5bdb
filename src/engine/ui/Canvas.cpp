/*
 * Keeps overlay canvases fitted to the screen and works out their scale and layout area. Created
 * puts a canvas in the list that two frame hooks walk: one refits when the screen changes, the
 * other refits canvases whose parent moved and stretches backdrops. Root decides whose mode,
 * scaling and reference count, so the fitting methods do nothing on an inner canvas. Affect hands
 * the canvas's settings to the walk that draws and hit-tests.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSpace.h"
#include "engine/ui/UiWalk.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(Canvas);

namespace {

std::vector<Ref<Canvas>> allCanvases;
Rect fittedScreen;

void FollowScreen() {
    std::erase(allCanvases, nullptr);
    // The exchange stores the new screen and returns the old one, so canvases are refitted once
    // per change, not every frame.
    if (std::exchange(fittedScreen, UiSpace::Screen()) == UiSpace::Screen()) return;
    // A copy is walked because a canvas created meanwhile is appended to the list, which could
    // invalidate its iterators.
    for (const Ref<Canvas>& canvas : std::vector(allCanvases)) {
        if (canvas) canvas->FitToScreen();
    }
}

/// An overlay may hang below an object of the world, such as the player, and must not travel with it. Backdrops
/// may have come since the last frame.
void StayOnScreen() {
    for (const Ref<Canvas>& canvas : std::vector(allCanvases)) {
        if (canvas) canvas->FitIfParentMoved();
        if (canvas) canvas->FitBackdrops();
    }
}

bool FillsParent(const Object& object) {
    constexpr float TOLERANCE = 1e-3f;
    const auto isNone = [](Vec2 offset) { return glm::all(glm::lessThan(glm::abs(offset), Vec2(TOLERANCE))); };
    return object.AnchorMin() == Vec2(0) && object.AnchorMax() == Vec2(1) && isNone(object.OffsetMin()) &&
           isNone(object.OffsetMax());
}

/// Gives the backdrops among the children the anchors that make them cover the screen, and looks for more inside
/// the children that fill the parent, as a popup's background lies inside the popup.
void FitBackdropsIn(Object& parent, Vec2 anchorMin, Vec2 anchorMax, std::vector<Ref<Object>>& backdrops) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        Object& child = parent.ChildAt(index);
        // Known backdrops skip both tests below: their anchors may already run from, say, -1.08 to
        // 2.08, which FillsParent would not accept.
        const bool isKnown =
            std::ranges::any_of(backdrops, [&](const Ref<Object>& backdrop) { return backdrop.Get() == &child; });
        if (!isKnown && !FillsParent(child)) continue;
        if (!isKnown && !child.Find<Image>()) {
            // This child has its parent's rectangle, so the same anchor fractions hold one level
            // down.
            FitBackdropsIn(child, anchorMin, anchorMax, backdrops);
            continue;
        }
        if (!isKnown) backdrops.emplace_back(&child);
        if (child.AnchorMin() != anchorMin || child.AnchorMax() != anchorMax) child.SetAnchors(anchorMin, anchorMax);
    }
}

const FrameHook FOLLOW_SCREEN(FramePhase::Input, FollowScreen);
const FrameHook STAY_ON_SCREEN(FramePhase::Layout, StayOnScreen, -1);

// Sibling indices from the top of the scene down to the canvas. Vectors compare element by
// element, so {0, 2} sorts before {1}, and a parent's {0} before its child's {0, 2}.
std::vector<int> PlaceInScene(const Ref<Canvas>& canvas) {
    std::vector<int> place;
    for (Ref<Object> object = canvas->Self(); object; object = object->Parent()) {
        place.insert(place.begin(), object->SiblingIndex());
    }
    return place;
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::Roots(CanvasMode mode) {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : allCanvases) {
        if (canvas && canvas->IsRunning() && canvas->mode == mode && canvas->IsRoot()) roots.push_back(canvas);
    }
    std::ranges::sort(roots, {}, PlaceInScene);
    return roots;
}

Ref<Canvas> Canvas::Root() const {
    const Ref<Object> parent = Self()->Parent();
    const Ref<Canvas> outer = parent ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : Find<Canvas>();
}

void Canvas::SetMode(CanvasMode value) {
    mode = value;
    FitToScreen();
}

void Canvas::SetScaling(CanvasScaling value) {
    scaling = value;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Ref<Canvas> root = Root();
    const bool isScaled = root->mode == CanvasMode::Overlay && root->scaling == CanvasScaling::ScreenWidth;
    return isScaled ? Area().size.x / root->referenceResolution.x : 1;
}

Rect Canvas::Area() const {
    const Ref<Canvas> root = Root();
    const Rect screen = UiSpace::Screen();
    if (root->mode != CanvasMode::Overlay || root->scaling != CanvasScaling::ScreenWidth) return screen;
    const Vec2 reference = root->referenceResolution;
    // With a 720 x 1280 reference, a 1920 x 1080 screen gives min(1920, 1080 * 720 / 1280) =
    // 607.5, a column from x = 656.25; a 1080 x 2400 screen gives its full 1080.
    const float width = std::min(screen.size.x, screen.size.y * reference.x / reference.y);
    return {{screen.Center().x - width / 2, screen.min.y}, {width, screen.size.y}};
}

std::vector<PointerHit> Canvas::Raycast(Vec2 screenPosition) const {
    std::vector<PointerHit> hits;
    // Walking from the root makes the masks, groups and orders above this canvas count; hits
    // outside its own tree are dropped afterwards.
    if (IsRunning()) UiWalk::Raycast({Root()}, PointerProbe::AtScreen(screenPosition), hits);
    std::erase_if(hits, [this](const PointerHit& hit) { return !hit.object->IsWithin(*Self()); });
    return hits;
}

void Canvas::Affect(UiState& state) const {
    state.isVisible &= IsEnabled();
    state.takesHits &= raycast;
    if (mode == CanvasMode::World && IsRoot()) {
        // A canvas scaled to zero has no inverse, so it is hidden before one is computed.
        state.isVisible &= glm::determinant(Self()->WorldMatrix()) != 0;
        if (state.isVisible) state.worldToCanvas = glm::inverse(Self()->WorldMatrix());
    }
    if (sortingOrder) {
        state.sortingOrder = *sortingOrder;
        state.clip = state.outsideMask = {};
    }
}

void Canvas::FitToScreen() {
    if (mode != CanvasMode::Overlay || !IsRoot()) return;

    Object& self = *Self();
    const Rect area = Area();
    const Vec3 parentScale = self.Parent() ? self.Parent()->WorldScale() : Vec3(1);
    self.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    self.SetPivot(Vec2(0.5f));
    // Dividing cancels the parent's scale: at factor 1.5 under a parent scaled by 2, the local
    // scale is 0.75 and the product 1.5 again.
    self.SetLocalScale(ScaleFactor() / parentScale);
    self.SetRotation(NO_ROTATION);
    self.SetPosition({area.Center(), 0});
    // In canvas units: 1080 x 2400 pixels at factor 1.5 become 720 x 1600.
    self.SetSize(area.size / ScaleFactor());
    FitBackdrops();
}

void Canvas::FitBackdrops() {
    if (mode != CanvasMode::Overlay || !IsRoot()) return;

    Object& self = *Self();
    const Rect& rect = self.LocalRect();
    const Rect area = Area();
    if (rect.size.x <= 0 || rect.size.y <= 0 || area.size.x <= 0 || area.size.y <= 0) return;
    // The screen as fractions of the canvas's rectangle, which is the area's.
    const Rect screen = UiSpace::Screen();
    // For a 607.5 wide column from x = 656.25 on a 1920 wide screen, x runs from -656.25 / 607.5 =
    // -1.08 to 1263.75 / 607.5 = 2.08.
    const Vec2 anchorMin = (screen.min - area.min) / area.size;
    const Vec2 anchorMax = (screen.Max() - area.min) / area.size;
    std::erase(_backdrops, nullptr);
    FitBackdropsIn(self, anchorMin, anchorMax, _backdrops);
}

void Canvas::FitIfParentMoved() {
    const Ref<Object> parent = Self()->Parent();
    // The fit is set against the parent's transform, so a new parent version makes it stale. The
    // exchange remembers the version even when nothing else is done.
    if (parent && std::exchange(_parentVersion, parent->WorldVersion()) != parent->WorldVersion()) FitToScreen();
}

void Canvas::Describe(Fields& fields) {
    VQ_FIELDS(fields, mode, scaling, referenceResolution, sortingOrder, raycast, depthTest);
}

void Canvas::Created() {
    allCanvases.emplace_back(this);
    FitToScreen();
}

}  // namespace Velquor
