/*
 * Shows one option as a localized, coloured row and reports clicks on it. `Initialize` must come
 * first: until then the row has no text to show, no key, and ignores clicks. Afterwards a change
 * of the origin language writes the text anew from the stored option.
 */
#include "ui/common/selectors/ValueSelectorListItemUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/Localizor.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/buttons/ButtonUI.h"

namespace Velquor {

VQ_REGISTER(ValueSelectorListItemUI);

void ValueSelectorListItemUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, text, textLocalizationFixer, background, button);
    VQ_FIELDS(fields, textColorDefault, textColorSelected, backgroundColorDefault, backgroundColorSelected);
}

void ValueSelectorListItemUI::Created() {
    Listen(button->OnButtonClicked, [this] {
        // Reports the click without changing the row's colours; these follow only from
        // `SetSelected`.
        if (_option) OnItemSelected.Raise(*_option);
    });
    Listen(LocalizationManager::OnOriginLanguageChanged, &ValueSelectorListItemUI::InitText);
}

void ValueSelectorListItemUI::Initialize(const SelectionOption& option) {
    _option = option;
    InitText();
    // Starts in the default colours, so a caller must select the row after this call, not before.
    SetSelected(false);
}

void ValueSelectorListItemUI::SetSelected(bool selected) {
    text->SetColor(selected ? textColorSelected : textColorDefault);
    background->SetColor(selected ? backgroundColorSelected : backgroundColorDefault);
}

std::optional<std::string> ValueSelectorListItemUI::GetKey() const {
    return _option ? std::optional(_option->key) : std::nullopt;
}

void ValueSelectorListItemUI::InitText() {
    if (!_option) return;
    text->SetText(Localizor::Text(_option->localizationTable, _option->localizationKey));
    // Repeated after each change of text, at initialization as well as after a change of language.
    textLocalizationFixer->Fix();
}

}  // namespace Velquor
