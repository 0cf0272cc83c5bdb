/*
 * Sets direction, digits and alignment of an input field from a language code. Created resolves
 * the references and throws if one is missing, and FirstFrame applies the first fix unless
 * fixOnStart is off. Later fixes may name another language and simply overwrite the settings of
 * the one before.
 */
#include "services/localization/TextInputLocalizationFixer.h"

#include "engine/text/TextField.h"
#include "engine/ui/controls/InputField.h"
#include "services/localization/Localizor.h"

namespace Velquor {

VQ_REGISTER(TextInputLocalizationFixer);

void TextInputLocalizationFixer::Describe(Fields& fields) {
    VQ_FIELDS(fields, type, text, textPlaceholder, textInput, fixOnStart, debugId);
}

void TextInputLocalizationFixer::Created() {
    if (!FindFields()) throw std::runtime_error("TextInputLocalizationFixer is missing required text component");
}

void TextInputLocalizationFixer::FirstFrame() {
    if (fixOnStart) Fix();
}

bool TextInputLocalizationFixer::FindFields() {
    // References that are already set win, and only empty ones are filled, so calling this before
    // every fix is harmless.
    if (!textInput) textInput = Find<InputField>();
    if (!textInput) return false;
    if (!text) text = textInput->GetTextField();
    if (!textPlaceholder) textPlaceholder = textInput->Placeholder();
    return text && textPlaceholder;
}

void TextInputLocalizationFixer::FixTextAndSettingsIfNecessary(std::string_view languageCode) {
    // The Custom type has no stored language to fall back on, so it needs an explicit code.
    if (!FindFields() || (type == Localizor::TextType::Custom && languageCode.empty())) return;
    const std::string code =
        languageCode.empty() ? Localizor::GetLanguageCodeBasedOnTextType(type) : std::string(languageCode);
    const bool isRightToLeft = Localizor::IsArabicScript(code) || Localizor::IsHebrewScript(code);
    // The row is the middle one in both cases, and only the side depends on the script.
    const TextAlignment alignment{TextAlignment::MIDDLE | (isRightToLeft ? TextAlignment::RIGHT : TextAlignment::LEFT)};
    text->SetRightToLeft(isRightToLeft);
    text->SetPersianDigits(code == "fa");
    text->SetAlignment(alignment);
    textPlaceholder->SetAlignment(alignment);
}

}  // namespace Velquor
