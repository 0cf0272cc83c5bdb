/*
 * Starts a panel with its canvas off and fades it in and out through the FadeUI found on its
 * object.
 */
#include "onboarding/intro/screens/IntroPanelUI.h"

#include "engine/ui/Canvas.h"
#include "ui/common/animation/FadeUI.h"

namespace Velquor {

void IntroPanelUI::Created() {
    const Ref<Canvas> canvas = Find<Canvas>();
    _fadeUi = Find<FadeUI>();
    if (!canvas || !_fadeUi)
        throw std::runtime_error(TypeNameOf(typeid(*this)) + " could not find required components");
    canvas->SetEnabled(false);
    if (!_isQuestion) return;
    // The empty handler takes the back press and does nothing with it. Clearing the entry on hide
    // ends that.
    Listen(_fadeUi->OnShow, [this] { _backEntry = BackStack::Push([] {}); });
    Listen(_fadeUi->OnHide, [this] { _backEntry = {}; });
}

void IntroPanelUI::Show() {
    if (!IsShown() && PrepareToShow()) _fadeUi->AnimateIn();
}

void IntroPanelUI::Hide() {
    _fadeUi->AnimateOut();
}

bool IntroPanelUI::IsShown() const {
    return _fadeUi->IsShown();
}

}  // namespace Velquor
