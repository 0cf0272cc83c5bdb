#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Velquor {

/// A horizontal slider, which runs the other way under right-to-left.
class Slider : public Selectable, public DragListener {
public:
    /// Raised inside the call that changes the value, also from code.
    Event<float> OnValueChanged;

    Slider() { pressShade = 1; }

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(min, max, value); }
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    void SetWholeNumbers(bool whole);

    void PointerDown(const PointerEvent& event) override;
    void Dragged(const PointerEvent& event) override { Follow(event); }

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void Follow(const PointerEvent& event);
    void Show();

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Stretched from the start of its parent to the value.
    Ref<Object> fill;
    /// Anchored at the value along its parent, which is the range of the pointer too.
    Ref<Object> handle;
};

}  // namespace Velquor
