/*
 * Fits a label's width to its drawn text and then lets the localization fixer run.
 */
#include "ui/common/layout/TextDynamicWidth.h"

#include "engine/text/TextField.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(TextDynamicWidth);

void TextDynamicWidth::Describe(Fields& fields) {
    VQ_REQUIRED(fields, _textLocalizationFixer);
}

void TextDynamicWidth::Fix(Ref<TextField> label) {
    // The bounds come from the text's layout, so it is rebuilt before they are read.
    label->Rebuild();
    label->Self()->SetWidth(label->TextBounds().size.x);
    _textLocalizationFixer->FixTextAndSettingsIfNecessary();
}

}  // namespace Velquor
