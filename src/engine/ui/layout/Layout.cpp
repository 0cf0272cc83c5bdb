/*
 * Answers what size an object asks for and passes changes up to the layouts that depend on it. A
 * size query combines the object's own size, its LayoutElement and its enabled sources; a source
 * that measures children asks the same questions one level down. Marking only queues controllers,
 * and the work is done when LayoutController applies them.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Velquor {
namespace {

bool isRightToLeft = false;

const FrameHook RESET_DIRECTION(FramePhase::Shutdown, [] { isRightToLeft = false; });

template <class Visitor>
void ForEachSource(const Object& object, Visitor visit) {
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.get());
        if (source && component->IsEnabled()) visit(*source);
    }
}

bool MeasuresChildren(const Object& object) {
    bool measures = false;
    ForEachSource(object, [&](const LayoutSource& source) { measures |= source.MeasuresChildren(); });
    return measures;
}

float SizeOf(const Object& object, int axis, float width) {
    const float size =
        object.HasOwnSize(axis) ? object.Size()[axis] : Layout::ContentSize(object, axis, width).value_or(0);
    return LayoutElement::Of(object).Limit(axis, size);
}

}  // namespace

void Layout::MarkDirty(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* controller = dynamic_cast<LayoutController*>(component.get())) controller->Invalidate();
    }
    // The climb ends at the first parent without an enabled source that measures its children, as
    // nothing above it can depend on this object.
    const Ref<Object> parent = object.Parent();
    if (parent && MeasuresChildren(*parent)) MarkDirty(*parent);
}

void Layout::Rebuild() {
    LayoutController::ApplyPending();
}

void Layout::Rebuild(const Object& object) {
    MarkDirty(object);
    Rebuild();
}

float Layout::WidthOf(const Object& object) {
    return SizeOf(object, HORIZONTAL, 0);
}

float Layout::HeightOf(const Object& object, float width) {
    return SizeOf(object, VERTICAL, width);
}

// A preferred size on the element replaces what the sources say; otherwise the largest answer
// counts. The width matters only for heights, such as that of wrapped text.
std::optional<float> Layout::ContentSize(const Object& object, int axis, float width) {
    const LayoutElement& element = LayoutElement::Of(object);
    std::optional<float> size = element.Preferred(axis);
    if (!size) {
        ForEachSource(object, [&](LayoutSource& source) {
            size = std::max(size.value_or(0),
                            axis == HORIZONTAL ? source.PreferredWidth() : source.PreferredHeight(width));
        });
    }
    // A minimum alone counts as content: with a minimum of 40 and no source, the size starts at 0
    // and the limit raises it to 40.
    if (!size && element.Min(axis) > 0) size = 0;
    return size ? std::optional(element.Limit(axis, *size)) : std::nullopt;
}

int64_t Layout::AppliedCount() {
    return LayoutController::AppliedCount();
}

bool Layout::IsRightToLeft() {
    return isRightToLeft;
}

void Layout::SetRightToLeft(bool rightToLeft) {
    // The flag changes before the event is raised, so listeners already read the new direction.
    if (std::exchange(isRightToLeft, rightToLeft) != rightToLeft) OnDirectionChanged.Raise();
}

}  // namespace Velquor
