/*
 * Holds an on/off state and shows it by switching two objects and sliding a knob. Clicks and both
 * setters end in `Set`, which settles the state with the group first, then updates the picture,
 * and raises the event last. A group can refuse a change, and then neither the picture changes nor
 * an event is raised.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {

VQ_REGISTER(Toggle);

namespace {

constexpr float SLIDE_SECONDS = 0.14f;

}  // namespace

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    group = value;
    if (!group) return;
    group->Join(this);
    // A toggle that joins while on wins over the one that was on before.
    if (on) group->SwitchOffOthers(*this, true);
}

void Toggle::PointerClicked(const PointerEvent& event) {
    if (CanInteract()) SetOn(!on);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    VQ_FIELDS(fields, on, group, whenOn, whenOff, knob);
}

void Toggle::Created() {
    SetGroup(group);
    Show(false);
    Listen(Layout::OnDirectionChanged, [this] { Show(false); });
}

void Toggle::Set(bool value, bool notifies) {
    if (value == on) return;
    on = value;
    if (group) {
        group->Join(this);
        // Undoes switching off the last toggle that is on. When `SwitchOffOthers` turns a toggle
        // off, the new one already has `on` set and counts as active, so the old one gets past
        // this check.
        if (!on && IsRunning() && !group->AllowsNone() && !group->ActiveToggle()) {
            on = true;
            return;
        }
        if (on) group->SwitchOffOthers(*this, notifies);
    }
    Show(IsRunning());
    if (notifies) OnValueChanged.Raise(value);
}

void Toggle::Show(bool animates) {
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
    if (!knob) return;

    // On means the right end, or the left end under right-to-left.
    const float side = on != Layout::IsRightToLeft() ? 1 : 0;
    _slide.Kill();
    if (!animates) return PlaceKnob(side);
    _slide = AnimateValue(knob->Pivot().x, side, SLIDE_SECONDS, [this](float value) { PlaceKnob(value); });
    _slide.UseUnscaledTime();
}

void Toggle::PlaceKnob(float side) {
    const Vec2 anchor(side, 0.5f);
    knob->SetAnchors(anchor, anchor);
    // Pivot and anchor move together, so the knob ends flush with either side of its parent. The
    // pivot also tells the next slide where to start.
    knob->SetPivot(anchor);
}

}  // namespace Velquor
