/*
 * Writes one text to the label and to its shadow in the same pass, so that neither can be changed
 * alone through this class.
 */
#include "ui/common/util/LabelWithShadowUI.h"

#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(LabelWithShadowUI);

void LabelWithShadowUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, label, labelShadow);
    fields.SetMissingText("LabelWithShadowUI cannot find required components");
}

void LabelWithShadowUI::SetText(const std::string& text) {
    for (const Ref<TextField>& field : {label, labelShadow}) {
        field->SetText(text);
        // The fixer is optional and looked up for each field. It runs after the text is set, so
        // that it works on the new one.
        if (const auto fixer = field->Find<TextLocalizationFixer>()) fixer->Fix();
    }
}

}  // namespace Velquor
