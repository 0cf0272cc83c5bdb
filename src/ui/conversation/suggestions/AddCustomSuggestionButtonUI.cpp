/*
 * Drives one button that has two looks and can fade out of the way. Its click is passed on through
 * OnButtonClicked with the button itself as the argument, and SuggestionsUI decides when it is lit
 * and when it gives way.
 */
#include "ui/conversation/suggestions/AddCustomSuggestionButtonUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {
namespace {

constexpr float FADE_DURATION = 0.2f;

}  // namespace

VQ_REGISTER(AddCustomSuggestionButtonUI);

void AddCustomSuggestionButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, backgroundImage, text, icon);
    VQ_FIELDS(fields, defaultBackgroundColor, activeBackgroundColor, defaultForegroundColor, activeForegroundColor);
}

void AddCustomSuggestionButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    _alphaGroup = Find<CanvasGroup>();
    if (!button || !_alphaGroup) throw std::runtime_error("AddCustomSuggestionButtonUI is missing required references");
    Listen(button->OnButtonClicked, [this] { OnButtonClicked.Raise(this); });
    // Applies the resting colours once, so the button's look follows the fields before anyone
    // calls SetActive.
    SetActive(false);
}

void AddCustomSuggestionButtonUI::SetActive(bool isActive) {
    const Color foreground = isActive ? activeForegroundColor : defaultForegroundColor;
    backgroundImage->SetColor(isActive ? activeBackgroundColor : defaultBackgroundColor);
    text->SetColor(foreground);
    icon->SetColor(foreground);
}

void AddCustomSuggestionButtonUI::GiveWay(bool away) {
    // Input switches at once instead of after the fade, so a button that is still fading out takes
    // no tap.
    _alphaGroup->SetTakesInput(!away);
    _fade.Kill();
    _fade = Animate(_alphaGroup, Prop::Alpha, away ? 0.f : 1.f, FADE_DURATION);
}

}  // namespace Velquor
