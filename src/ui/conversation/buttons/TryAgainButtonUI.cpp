/*
 * Fades the button in and out and passes its clicks on through `OnClicked`. Input switches at once
 * while the alpha takes 0.25 seconds, so a button that is fading out takes no more clicks.
 */
#include "ui/conversation/buttons/TryAgainButtonUI.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr const char* MISSING_TEXT = "TryAgainButtonUI is missing required components";
constexpr float FADE_DURATION = 0.25f;

}  // namespace

VQ_REGISTER(TryAgainButtonUI);

void TryAgainButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, alphaGroup);
    fields.SetMissingText(MISSING_TEXT);
}

void TryAgainButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error(MISSING_TEXT);
    Listen(button->OnButtonClicked, [this] { OnClicked.Raise(); });
    // Matches `_isShown`, which starts as false. A first `Hide` returns early and would not clear
    // the alpha.
    alphaGroup->SetAlpha(0);
    alphaGroup->SetTakesInput(false);
}

void TryAgainButtonUI::SetShown(bool shown) {
    if (std::exchange(_isShown, shown) == shown) return;
    alphaGroup->SetTakesInput(shown);
    _fade.Kill();
    _fade = Animate(alphaGroup, Prop::Alpha, shown ? 1.f : 0.f, FADE_DURATION);
}

}  // namespace Velquor
