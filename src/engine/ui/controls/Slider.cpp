/*
 * Keeps a value within a range and shows it through the horizontal anchors of a fill and a handle.
 * A press or a drag goes through `Follow` to `SetValue`, which stores the value by way of
 * `SetValueWithoutNotify` and then raises the event if it changed. Mirroring for right-to-left
 * happens only between shares and positions, so the value itself does not depend on the direction.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/UiSpace.h"
#include "engine/ui/layout/Layout.h"

namespace Velquor {

VQ_REGISTER(Slider);

namespace {

/// Converts between a share of the range and a share of the width from the left; it is its own inverse.
float InReadingDirection(float share) {
    return Layout::IsRightToLeft() ? 1 - share : share;
}

void AnchorAcross(Object& object, float from, float to) {
    // Under right-to-left the fill runs from 1 down to the value, so the ends are sorted to keep
    // the minimum anchor on the left.
    object.SetAnchors({std::min(from, to), object.AnchorMin().y}, {std::max(from, to), object.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so a drag within one whole step or past an end raises
    // nothing.
    if (value != before) OnValueChanged.Raise(float(value));
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounding comes before clamping, so the result never leaves the range: with a maximum of 2.5,
    // 2.7 rounds to 3 and ends at 2.5.
    value = std::max(min, std::min(wholeNumbers ? std::nearbyint(newValue) : newValue, max));
    Show();
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::PointerDown(const PointerEvent& event) {
    Selectable::PointerDown(event);
    Follow(event);
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    VQ_FIELDS(fields, value, min, max, wholeNumbers, fill, handle);
}

void Slider::Created() {
    // Brings the described value into the range and places the parts, without raising the event.
    SetValueWithoutNotify(value);
    Listen(Layout::OnDirectionChanged, &Slider::Show);
}

void Slider::Follow(const PointerEvent& event) {
    const Object& track = handle ? *handle->Parent() : *Self();
    const std::optional<Vec2> point = UiSpace::ToLocal(track, event.probe);
    if (!point || !CanInteract()) return;
    const Rect& range = track.LocalRect();
    // With a range of 0 to 10 under right-to-left, a pointer a quarter of the way from the left
    // gives a share of 0.75 and the value 7.5.
    SetValue(Lerp(min, max, InReadingDirection(InverseLerp(range.min.x, range.Max().x, point->x))));
}

void Slider::Show() {
    const float place = InReadingDirection(NormalizedValue());
    if (fill) AnchorAcross(*fill, InReadingDirection(0), place);
    if (handle) AnchorAcross(*handle, place, place);
}

}  // namespace Velquor
