/*
 * Slides and fades a button as one sequence. Created hides it and notes its authored height, to
 * which Rise later returns; Rise and Sink both go through MoveTo, which ends the movement before
 * it.
 */
#include "conversation/choosing/SessionButtonHolderUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float RISE_SECONDS = 0.8f;
constexpr float FADE_IN_SECONDS = 0.3f;
constexpr float SINK_SECONDS = 0.3f;
constexpr float FADE_OUT_SECONDS = 0.2f;

}  // namespace

void SessionButtonHolderUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform, alphaGroup);
}

void SessionButtonHolderUI::Created() {
    _restingY = rectTransform->AnchoredY();
    alphaGroup->SetAlpha(0);
    alphaGroup->SetBlocksRaycasts(false);
}

void SessionButtonHolderUI::Rise() {
    rectTransform->SetAnchoredY(0);
    MoveTo(true, _restingY, RISE_SECONDS, FADE_IN_SECONDS);
}

void SessionButtonHolderUI::Sink() {
    // No starting height is set here, so a sink that interrupts a rise goes down from where the
    // button is.
    MoveTo(false, 0, SINK_SECONDS, FADE_OUT_SECONDS);
}

void SessionButtonHolderUI::MoveTo(bool isShown, float y, float slideSeconds, float fadeSeconds) {
    // Taps are switched at the start of the movement: a sinking button refuses them before it has
    // faded.
    alphaGroup->SetBlocksRaycasts(isShown);
    _animationSequence.Kill();
    _animationSequence =
        NewSequence()
            .Append(Animate(rectTransform, Prop::AnchoredY, y, slideSeconds).SetEase(Ease::OutCubic))
            .Join(Animate(alphaGroup, Prop::Alpha, isShown ? 1 : 0, fadeSeconds).SetEase(Ease::Linear));
}

}  // namespace Velquor
