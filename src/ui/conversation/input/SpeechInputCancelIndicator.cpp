/*
 * Animates the bin by fading and scaling it, and swaps between two icons for the highlight.
 * Visibility and highlight are separate: hiding does not reset the icon, so callers switch the
 * highlight off themselves.
 */
#include "ui/conversation/input/SpeechInputCancelIndicator.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

constexpr float HIGHLIGHT_SCALE = 1.4f;
constexpr float HIDE_DELAY = 0.05f;

}  // namespace

VQ_REGISTER(SpeechInputCancelIndicator);

void SpeechInputCancelIndicator::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup, iconDefault, iconHighlighted);
}

void SpeechInputCancelIndicator::Created() {
    alphaGroup->SetAlpha(0);
    alphaGroup->SetBlocksRaycasts(false);
    ShowIcon(false);
}

void SpeechInputCancelIndicator::Show() {
    if (std::exchange(_isShown, true)) return;
    alphaGroup->SetBlocksRaycasts(true);
    FadeTo(1);
    // If the bin is still shrinking, it grows again from its present size instead of jumping to
    // zero.
    if (!_scale.IsPlaying()) Self()->SetLocalScale(0);
    ScaleTo(1, Ease::OutCubic);
}

void SpeechInputCancelIndicator::Hide() {
    if (!std::exchange(_isShown, false)) return;
    // Pointers pass through at once, although the bin takes 0.05 + 0.25 = 0.3 s to disappear.
    alphaGroup->SetBlocksRaycasts(false);
    FadeTo(0, HIDE_DELAY);
    ScaleTo(0, Ease::InCubic, HIDE_DELAY);
}

void SpeechInputCancelIndicator::HighlightOn() {
    ShowIcon(true);
    ScaleTo(HIGHLIGHT_SCALE, Ease::OutBack);
}

void SpeechInputCancelIndicator::HighlightOff() {
    ShowIcon(false);
    ScaleTo(1, Ease::OutBack);
}

void SpeechInputCancelIndicator::ShowIcon(bool highlighted) {
    iconDefault->SetActive(!highlighted);
    iconHighlighted->SetActive(highlighted);
}

}  // namespace Velquor
