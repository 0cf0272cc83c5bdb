/*
 * Gives the blocks of the summary a common way to appear and disappear, by passing each call to
 * one FadeUI, which alone knows whether the block is shown.
 */
#include "progression/summary/SummaryBlockUI.h"

#include "ui/common/animation/FadeUI.h"

namespace Velquor {

void SummaryBlockUI::Created() {
    // An override must call this version, or _fadeUi stays unset for every other method.
    _fadeUi = Find<FadeUI>();
    if (!_fadeUi) throw std::runtime_error(TypeName() + std::string(MissingFadeUiText()));
}

bool SummaryBlockUI::FadeIn() {
    if (IsShown()) return false;
    _fadeUi->AnimateIn();
    return true;
}

void SummaryBlockUI::AnimateOut() {
    _fadeUi->AnimateOut();
}

void SummaryBlockUI::HideInstant() {
    _fadeUi->HideInstant();
}

bool SummaryBlockUI::IsShown() const {
    return _fadeUi->IsShown();
}

}  // namespace Velquor
