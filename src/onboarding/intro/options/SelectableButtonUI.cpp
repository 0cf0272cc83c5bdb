#include "onboarding/intro/options/SelectableButtonUI.h"

#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float CHECK_SLIDE_SECONDS = 0.25f;
constexpr float CHECK_FADE_SECONDS = 0.2f;

}  // namespace

void SelectableButtonUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, button, outline, checkIcon);
}

void SelectableButtonUI::Created() {
    if (!button || !outline) throw std::runtime_error("ButtonUI is missing required references");
    // A list may select the button before it first becomes active.
    outline->SetEnabled(_isSelected);
    if (checkIcon) {
        checkIcon->SetEnabled(_isSelected);
        _originalCheckIconPosition = checkIcon->Self()->AnchoredPosition();
    }
    Listen(button->OnButtonClicked, &SelectableButtonUI::HandleButtonClicked);
}

void SelectableButtonUI::SetSelected(bool selected) {
    if (std::exchange(_isSelected, selected) == selected) return;
    outline->SetEnabled(selected);
    // Before its creation the button only takes the state, which `Created` then shows.
    if (!checkIcon || !IsCreated()) return;
    checkIcon->SetEnabled(selected);
    if (!selected) return;

    checkIcon->Self()->SetAnchoredPosition(Vec2(0));
    checkIcon->SetAlpha(0);
    Animate(checkIcon->Self(), Prop::AnchoredPosition, _originalCheckIconPosition, CHECK_SLIDE_SECONDS);
    Animate(checkIcon, Prop::Alpha, 1, CHECK_FADE_SECONDS);
}

}  // namespace Velquor
