/*
 * Remembers the authored background colour when the button is created, so that the active look can
 * be taken off again. A subclass that overrides `Describe` or `Created` has to call this one
 * first, since `_button` and the idle colour are set here.
 */
#include "ui/conversation/response/ContextButtonUI.h"

#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

void ContextButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, backgroundImage, loadingSpinnerImage);
    VQ_FIELDS(fields, activeBackgroundColor, activeForegroundColor);
}

void ContextButtonUI::Created() {
    _button = RequireComponent(Find<ButtonUI>());
    _defaultBackgroundColor = backgroundImage->GetColor();
    SetShown(loadingSpinnerImage, false);
}

void ContextButtonUI::HideHover() {
    if (_button) _button->PointerExited({});
}

void ContextButtonUI::SetBackgroundActive(bool active) const {
    backgroundImage->SetColor(active ? activeBackgroundColor : _defaultBackgroundColor);
}

void ContextButtonUI::SetShown(Ref<Graphic> graphic, bool shown) {
    graphic->Self()->SetActive(shown);
}

}  // namespace Velquor
