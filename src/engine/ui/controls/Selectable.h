#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/ui/UiElement.h"

namespace Velquor {

/// The base of the controls. It dims its object while it is not interactable, and darkens it under the pointer. That
/// happens only in the picture, so colours and scales stay free for others to set. An override of one of its members
/// calls this class's.
class Selectable : public UiElement, public HoverListener, public PressListener {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Running, interactable, and in no `CanvasGroup` that is not.
    bool CanInteract() const;

    void Affect(UiState& state) const override;
    Insets HitPadding() const override { return raycastPadding; }
    void PointerEntered(const PointerEvent& event) override { _isHovered = true; }
    void PointerExited(const PointerEvent& event) override { _isHovered = false; }
    void PointerDown(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;

protected:
    void Describe(Fields& fields) override;
    void Disabled() override;

    /// The brightness and the scale while pressed, and the opacity while not interactable. 1 turns each off.
    float pressShade = 0.9f;
    float pressScale = 1;
    float disabledAlpha = 0.5f;

private:
    void AnimatePress(float to);

    bool interactable = true;
    Insets raycastPadding;

    bool _isHovered = false;
    float _press = 0;
    Tween _pressTween;
};

}  // namespace Velquor
