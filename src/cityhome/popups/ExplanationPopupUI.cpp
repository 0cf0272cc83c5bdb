/*
 * Opens, closes and sizes a popup with fixed content. A subclass hands its open button and content
 * to Connect, after which clicks drive Show and Hide. Both ignore a call that would change
 * nothing, so the subclass's event is raised once per change.
 */
#include "cityhome/popups/ExplanationPopupUI.h"

#include "ui/common/buttons/ButtonUI.h"
#include "ui/common/popups/PopupUI.h"

namespace Velquor {
namespace {

constexpr float EXTRA_HEIGHT = 50;

}  // namespace

void ExplanationPopupUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, closeButton, popupUI, contentWrapper, innerHeaderWrapper, innerContentWrapper);
}

void ExplanationPopupUI::Connect(Ref<ButtonUI> openButton, Ref<Object> content) {
    _content = content;
    Listen(openButton->OnButtonClicked, &ExplanationPopupUI::Show);
    Listen(closeButton->OnButtonClicked, &ExplanationPopupUI::Hide);
    Listen(popupUI->OnBackgroundClicked, &ExplanationPopupUI::Hide);
}

void ExplanationPopupUI::Show() {
    if (popupUI->IsShown()) return;
    popupUI->Show();
    FitToContent();
    _onShownChanged.Raise(true);
}

void ExplanationPopupUI::Hide() {
    if (!popupUI->IsShown()) return;
    popupUI->Hide();
    _onShownChanged.Raise(false);
}

Task<> ExplanationPopupUI::FitToContent() {
    // Heights are read a frame after the popup is shown, not in the same frame.
    co_await NextFrame();
    // A header of 80 and content of 300 give 80 + 300 + 50 = 430.
    contentWrapper->SetHeight(innerHeaderWrapper->Height() + _content->Height() + EXTRA_HEIGHT);
}

}  // namespace Velquor
