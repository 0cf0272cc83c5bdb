#include "engine/ui/Canvas.h"

#include "engine/ui/UiSpace.h"
#include "engine/ui/UiWalk.h"

namespace Velquor {

VQ_REGISTER(Canvas);

namespace {

std::vector<Ref<Canvas>> allCanvases;
Rect fittedScreen;

void FollowScreen() {
    std::erase(allCanvases, nullptr);
    if (std::exchange(fittedScreen, UiSpace::Screen()) == UiSpace::Screen()) return;
    for (const Ref<Canvas>& canvas : std::vector(allCanvases)) {
        if (canvas) canvas->FitToScreen();
    }
}

/// An overlay may hang below an object of the world, such as the player, and must not travel with it.
void StayOnScreen() {
    for (const Ref<Canvas>& canvas : std::vector(allCanvases)) {
        if (canvas) canvas->FitIfParentMoved();
    }
}

const FrameHook FOLLOW_SCREEN(FramePhase::Input, FollowScreen);
const FrameHook STAY_ON_SCREEN(FramePhase::Layout, StayOnScreen, -1);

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
    const bool followsWidth = root->mode == CanvasMode::Overlay && root->scaling == CanvasScaling::ScreenWidth;
    return followsWidth ? UiSpace::Screen().size.x / root->referenceResolution.x : 1;
}

std::vector<PointerHit> Canvas::Raycast(Vec2 screenPosition) const {
    std::vector<PointerHit> hits;
    if (IsRunning()) UiWalk::Raycast({Root()}, PointerProbe::AtScreen(screenPosition), hits);
    std::erase_if(hits, [this](const PointerHit& hit) { return !hit.object->IsWithin(*Self()); });
    return hits;
}

void Canvas::Affect(UiState& state) const {
    state.isVisible &= IsEnabled();
    state.takesHits &= raycast;
    if (mode == CanvasMode::World && IsRoot()) {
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
    const Rect screen = UiSpace::Screen();
    const Vec3 parentScale = self.Parent() ? self.Parent()->WorldScale() : Vec3(1);
    self.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    self.SetPivot(Vec2(0.5f));
    self.SetLocalScale(ScaleFactor() / parentScale);
    self.SetRotation(NO_ROTATION);
    self.SetPosition({screen.Center(), 0});
    self.SetSize(screen.size / ScaleFactor());
}

void Canvas::FitIfParentMoved() {
    const Ref<Object> parent = Self()->Parent();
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
