/*
 * Reduces pointer events to a press amount between 0 and 1 and a hover flag, and mixes both into
 * the tint and the effect of the UI state passed to `Affect`. Since `Affect` reads the eased
 * amount and writes only to that state, the object's own colours and transform stay as they were.
 * Disabling clears the press and the hover, so the control comes back at rest.
 */
#include "engine/ui/controls/Selectable.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float PRESS_SECONDS = 0.09f;
/// Hovering looks like this much of a press.
constexpr float HOVER_SHARE = 0.35f;

}  // namespace

bool Selectable::CanInteract() const {
    return IsRunning() && interactable && CanvasGroup::AllowsInteraction(*Self());
}

void Selectable::Affect(UiState& state) const {
    if (!IsEnabled()) return;
    if (!interactable) state.tint.a *= disabledAlpha;

    // A finger does not hover: it would leave the last control that it touched lit.
    const bool showsHover = _isHovered && Device::Kind() != DeviceKind::Mobile && CanInteract();
    // The stronger of press and hover counts, not their sum: hovering alone at a shade of 0.9
    // gives 1 - 0.1 * 0.35 = 0.965.
    const float shade = Lerp(1.f, pressShade, std::max(_press, showsHover ? HOVER_SHARE : 0));
    state.tint = state.tint * Color{shade, shade, shade};
    if (_press == 0) return;

    const Vec3 center = state.worldToCanvas * Vec4(Self()->ToWorldPoint({Self()->LocalRect().Center(), 0}), 1);
    const Vec3 scale(Lerp(1.f, pressScale, _press));
    // Scales around the object's centre in canvas space; without the two translations it would
    // also drift towards or away from the canvas origin.
    state.effect = glm::translate(glm::scale(glm::translate(state.effect, center), scale), -center);
}

void Selectable::PointerDown(const PointerEvent& event) {
    if (CanInteract()) AnimatePress(1);
}

void Selectable::PointerUp(const PointerEvent& event) {
    // Not tied to `CanInteract`, so a control that was blocked during the press is still released.
    AnimatePress(0);
}

void Selectable::Describe(Fields& fields) {
    VQ_FIELDS(fields, interactable, raycastPadding, pressShade, pressScale, disabledAlpha);
}

void Selectable::Disabled() {
    _pressTween.Kill();
    _press = 0;
    _isHovered = false;
}

void Selectable::AnimatePress(float to) {
    _pressTween.Kill();
    // Starts from the current amount, so a release in mid-press turns back from there without a
    // jump.
    _pressTween = AnimateValue(_press, to, PRESS_SECONDS, [this](float value) { _press = value; }).UseUnscaledTime();
}

}  // namespace Velquor
