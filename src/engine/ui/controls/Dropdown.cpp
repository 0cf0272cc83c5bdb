/*
 * Toggles the list on a click and takes the option under the pointer as the new value. Clicks and
 * code both change it through SetValue, which redraws the caption before it raises the event. The
 * list's active state is the open state, so no separate flag can disagree with it.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

VQ_REGISTER(Dropdown);

namespace {

constexpr int LIST_SORTING_ORDER = 30000;

}  // namespace

void Dropdown::SetValue(int index) {
    // With no children the upper bound is max(-1, 0), so the index becomes 0 and ShowCaption's
    // range check leaves the caption alone.
    index = std::clamp(index, 0, std::max(list->ChildCount() - 1, 0));
    if (std::exchange(value, index) == index) return;
    ShowCaption();
    OnValueChanged.Raise(index);
}

void Dropdown::PointerClicked(const PointerEvent& event) {
    if (!CanInteract()) return;
    // Before the option is chosen, so that the value's listeners find the list already closed.
    SetOpen(!IsOpen());
    const Object& hit = *event.hit.object;
    if (!hit.IsWithin(*list)) return;
    for (const Ref<Object>& option : list->Children()) {
        const auto point = UiSpace::ToLocal(*option, event.probe);
        if (option->IsActiveSelf() && point && option->LocalRect().Contains(*point)) {
            return SetValue(option->SiblingIndex());
        }
    }
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    VQ_REQUIRED(fields, list);
    VQ_FIELDS(fields, value, caption);
}

void Dropdown::Created() {
    SetOpen(false);
    if (!list->Find<Canvas>()) list->Add<Canvas>()->SetSortingOrder(LIST_SORTING_ORDER);
    ShowCaption();
    Listen(PointerEvents::OnPressed, [this](const PointerEvent& event) {
        if (!event.hit.object || !event.hit.object->IsWithin(*Self())) SetOpen(false);
    });
}

void Dropdown::Disabled() {
    Selectable::Disabled();
    if (list) SetOpen(false);
}

void Dropdown::ShowCaption() {
    if (!caption || value < 0 || value >= list->ChildCount()) return;
    for (const Ref<Object>& old : caption->Children()) old->DestroyNow();
    const Ref<Object> copy = Instantiate(Ref(&list->ChildAt(value)), caption);
    copy->SetAnchors(Vec2(0), Vec2(1));
    copy->SetOffsets({}, {});
}

}  // namespace Velquor
