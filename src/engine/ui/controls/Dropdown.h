#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Velquor {

/// Picks one of the children of `list`, which shows above everything else from a click until the next press.
class Dropdown : public Selectable, public ClickListener {
public:
    /// Raised inside the call that changes the value, also from code.
    Event<int> OnValueChanged;

    /// The index of the chosen child.
    int Value() const { return value; }
    void SetValue(int index);
    bool IsOpen() const { return list->IsActiveSelf(); }
    void SetOpen(bool open) { list->SetActive(open); }

    void PointerClicked(const PointerEvent& event) override;

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Disabled() override;

    void ShowCaption();

    int value = 0;
    Ref<Object> list;
    /// Holds a copy of the chosen child.
    Ref<Object> caption;
};

}  // namespace Velquor
