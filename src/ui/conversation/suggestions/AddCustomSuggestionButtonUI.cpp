#include "ui/conversation/suggestions/AddCustomSuggestionButtonUI.h"

#include "engine/ui/graphics/Graphic.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(AddCustomSuggestionButtonUI);

void AddCustomSuggestionButtonUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, backgroundImage, text, icon);
    VQ_FIELDS(fields, defaultBackgroundColor, activeBackgroundColor, defaultForegroundColor, activeForegroundColor);
}

void AddCustomSuggestionButtonUI::Created() {
    const Ref<ButtonUI> button = Find<ButtonUI>();
    if (!button) throw std::runtime_error("AddCustomSuggestionButtonUI is missing required references");
    Listen(button->OnButtonClicked, [this] { OnButtonClicked.Raise(this); });
    SetActive(false);
}

void AddCustomSuggestionButtonUI::SetActive(bool isActive) {
    const Color foreground = isActive ? activeForegroundColor : defaultForegroundColor;
    backgroundImage->SetColor(isActive ? activeBackgroundColor : defaultBackgroundColor);
    text->SetColor(foreground);
    icon->SetColor(foreground);
}

}  // namespace Velquor
