/*
 * Flattens canvas trees into a list of graphics and pointer listeners in drawing order. Visit
 * carries a UiState down the tree, and Collect sorts the result by order. Raycast reads that list
 * backwards, so what is drawn last is hit first. StateOf gets the state of a single object by
 * climbing to its outermost canvas and applying the same steps on the way back.
 */
#include "engine/ui/UiWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velquor {
namespace {

using UiWalk::Entry;

template <class Visitor>
void ForEachElement(const Object& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        if (const auto* element = dynamic_cast<const UiElement*>(component.get())) visit(*element);
    }
}

void AddEntries(Object& object, const UiState& state, std::vector<Entry>& entries) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        if (!graphic && !listener) continue;
        entries.push_back({&object, graphic, listener, state});
        // Only this entry's copy changes; the object's other components and its children keep the
        // normal clip.
        if (graphic && graphic->IsOutsideMask()) entries.back().state.clip = state.outsideMask;
    }
}

// The state is taken by value, so what one child changes does not reach its siblings. Being
// invisible cuts off the whole subtree, listeners included.
void Visit(Object& object, UiState state, std::vector<Entry>& entries) {
    ForEachElement(object, [&](const UiElement& element) { element.Affect(state); });
    if (!state.isVisible) return;
    // Entries go in between Affect and AffectChildren, so what an element does to its children
    // alone, such as masking, leaves the object's own graphics untouched.
    AddEntries(object, state, entries);
    if (object.ChildCount() == 0) return;

    ForEachElement(object, [&](const UiElement& element) { element.AffectChildren(state); });
    for (int index = 0; index < object.ChildCount(); ++index) {
        Object& child = object.ChildAt(index);
        if (child.IsActive()) Visit(child, state, entries);
    }
}

bool IsHit(const Entry& entry, Vec2 canvasPoint) {
    // AddEntries guarantees a graphic or a listener, so without a listener the graphic can be
    // dereferenced.
    const bool isTarget = entry.listener || entry.graphic->IsRaycastTarget();
    if (!isTarget || !entry.state.takesHits || !entry.state.clip.Contains(canvasPoint)) return false;

    const Mat4 toCanvas = entry.state.worldToCanvas * entry.object->WorldMatrix();
    const glm::mat2 axes(toCanvas);
    if (glm::determinant(axes) == 0) return false;
    // Undoes the object's transform in the plane: with scale 2 and translation (100, 50), the
    // canvas point (110, 70) becomes the local (5, 10).
    const Vec2 local = glm::inverse(axes) * (canvasPoint - Vec2(toCanvas[3]));
    const Insets padding = entry.graphic ? entry.graphic->RaycastPadding() : entry.listener->HitPadding();
    return Inset(entry.object->LocalRect(), padding).Contains(local);
}

void RaycastCanvases(const PointerProbe& probe, std::vector<PointerHit>& hits) {
    UiWalk::Raycast(Canvas::Roots(CanvasMode::Overlay), probe, hits);
    // Each world canvas is its own plane, with its own hit point and distance, so they are cast
    // one at a time.
    for (const Ref<Canvas>& canvas : Canvas::Roots(CanvasMode::World)) UiWalk::Raycast({canvas}, probe, hits);
}

const Raycaster CANVAS_RAYCASTER(RaycastCanvases);

}  // namespace

std::vector<Entry> UiWalk::Collect(const std::vector<Ref<Canvas>>& roots) {
    std::vector<Entry> entries;
    for (const Ref<Canvas>& root : roots) Visit(*root->Self(), {}, entries);
    const auto order = [](const Entry& entry) { return entry.state.sortingOrder; };
    // The stable sort keeps tree order among equals: orders 0, 5, 0 become 0, 0, 5 with the two
    // zeros in their old sequence.
    if (!std::ranges::is_sorted(entries, {}, order)) std::ranges::stable_sort(entries, {}, order);
    return entries;
}

void UiWalk::Raycast(const std::vector<Ref<Canvas>>& roots, const PointerProbe& probe, std::vector<PointerHit>& hits) {
    if (roots.empty()) return;
    const Object& root = *roots.front()->Self();
    const bool isInWorld = roots.front()->Mode() == CanvasMode::World;
    const std::optional<Vec2> point = isInWorld ? UiSpace::ToLocal(root, probe) : probe.screenPosition;
    if (!point) return;

    PointerHit hit{.worldPoint = isInWorld ? root.ToWorldPoint({*point, 0}) : Vec3(*point, 0)};
    // ToLocal gives a point in the world only when the probe has a ray, so the dereference holds.
    if (isInWorld) hit.distance = glm::distance(probe.ray->origin, hit.worldPoint);

    const std::vector<Entry> entries = Collect(roots);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // An object with several components has neighboring entries; comparing with the last hit
        // reports it once.
        if (entry->object == hit.object.Get() || !IsHit(*entry, *point)) continue;
        hit.object = entry->object;
        hit.layer = entry->object->Layer();
        hits.push_back(hit);
    }
}

UiState UiWalk::StateOf(const Object& object) {
    UiState state;
    const Ref<Object> parent = object.Parent();
    // Climbs only while a canvas is still to be found at or above the parent, so objects above the
    // outermost canvas add nothing.
    if (parent && parent->FindInParents<Canvas>()) {
        state = StateOf(*parent);
        ForEachElement(*parent, [&](const UiElement& element) { element.AffectChildren(state); });
    } else {
        // At the top of the climb, an object is visible only if it holds the canvas itself.
        state.isVisible = static_cast<bool>(object.Find<Canvas>());
    }
    ForEachElement(object, [&](const UiElement& element) { element.Affect(state); });
    state.isVisible &= object.IsActive();
    return state;
}

}  // namespace Velquor
