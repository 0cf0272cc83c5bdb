#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Velquor {

class ToggleGroup;

/// A check box, a switch, or with a `ToggleGroup` a radio button or a tab.
class Toggle : public Selectable, public ClickListener {
public:
    /// Raised inside the call that changes the value, also from code.
    Event<bool> OnValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);

    void PointerClicked(const PointerEvent& event) override;

protected:
    void Describe(Fields& fields) override;
    void Created() override;

private:
    void Set(bool value, bool notifies);
    void Show(bool animates);
    void PlaceKnob(float side);

    bool on = false;
    Ref<ToggleGroup> group;
    /// Active only while on, and only while off.
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    /// Slides between the two ends of its parent.
    Ref<Object> knob;

    Tween _slide;
};

}  // namespace Velquor
