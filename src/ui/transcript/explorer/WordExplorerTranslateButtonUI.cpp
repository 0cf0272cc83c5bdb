/*
 * Shows the state of the translate toggle and passes its presses on. A press changes nothing here:
 * the owner answers `OnTranslationButtonClicked` by calling `SetLoading` and `SetActive`.
 */
#include "ui/transcript/explorer/WordExplorerTranslateButtonUI.h"

#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(WordExplorerTranslateButtonUI);

void WordExplorerTranslateButtonUI::Describe(Fields& fields) {
    ContextButtonUI::Describe(fields);
    VQ_REQUIRED(fields, iconTranslate);
}

void WordExplorerTranslateButtonUI::Created() {
    ContextButtonUI::Created();
    // Read before `SetActive` first tints the icon, as this is the colour that it later goes back
    // to.
    _defaultForegroundColor = iconTranslate->GetColor();
    Listen(_button->OnButtonClicked, [this] { OnTranslationButtonClicked.Raise(); });
}

void WordExplorerTranslateButtonUI::SetLoading(bool loading) {
    SetShown(iconTranslate, !loading);
    SetShown(loadingSpinnerImage, loading);
}

void WordExplorerTranslateButtonUI::SetActive(bool active) {
    SetBackgroundActive(active);
    const Color foreground = active ? activeForegroundColor : _defaultForegroundColor;
    iconTranslate->SetColor(foreground);
    // Tinted along with the icon, since either may be the visible one.
    loadingSpinnerImage->SetColor(foreground);
}

void WordExplorerTranslateButtonUI::Reset() {
    SetActive(false);
    SetLoading(false);
}

}  // namespace Velquor
