#pragma once

#include "engine/ui/UiElement.h"

namespace Velquor {

/// Fades an object with all below it, or stops them reacting. The three settings are independent: at alpha 0 a group
/// still takes clicks.
class CanvasGroup : public UiElement {
public:
    /// False when a group on the object or above it is not interactable.
    static bool AllowsInteraction(const Object& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Controls in a group that is not interactable still take hits, but ignore them.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Pointers pass through a group that does not block them.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    /// Sets both of the above.
    void SetTakesInput(bool value) { interactable = blocksRaycasts = value; }

    void Affect(UiState& state) const override;

private:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Velquor
