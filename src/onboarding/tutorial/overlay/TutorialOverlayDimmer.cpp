/*
 * Fades a dimming layer in and out and fits its cut-out to a target. Initialize should come before
 * Show, so that the opening is already in place when the fade begins.
 */
#include "onboarding/tutorial/overlay/TutorialOverlayDimmer.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSpace.h"

namespace Velquor {

VQ_REGISTER(TutorialOverlayDimmer);

void TutorialOverlayDimmer::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, cutoutRect);
    VQ_FIELDS(fields, fadeDuration, padding);
}

void TutorialOverlayDimmer::Created() {
    alphaGroup->SetAlpha(0);
    alphaGroup->SetInteractable(false);
    alphaGroup->SetBlocksRaycasts(false);
}

void TutorialOverlayDimmer::Initialize(const Object& rect) {
    // Measured in the parent's space, because the cut-out's local position is set there.
    const Rect area = UiSpace::RectIn(rect, *cutoutRect->Parent());
    cutoutRect->SetSize(area.size + padding);
    cutoutRect->SetLocalPosition({area.Center(), 0});
}

void TutorialOverlayDimmer::SetShown(bool shown) {
    // The exchange returns the old state, so a repeated call doesn't restart the fade.
    if (std::exchange(_isShown, shown) == shown) return;
    alphaGroup->SetInteractable(shown);
    alphaGroup->SetBlocksRaycasts(shown);
    Animate(alphaGroup, Prop::Alpha, shown ? 1 : 0, fadeDuration);
}

}  // namespace Velquor
