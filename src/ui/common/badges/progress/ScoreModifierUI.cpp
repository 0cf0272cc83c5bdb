#include "ui/common/badges/progress/ScoreModifierUI.h"

#include "engine/core/NumberFormat.h"
#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(ScoreModifierUI);

void ScoreModifierUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, label, bg);
    VQ_FIELDS(fields, positiveColor, negativeColor);
}

void ScoreModifierUI::SetModifier(float modifier, bool displayFullNumber) {
    const float percent = (displayFullNumber ? modifier : modifier - 1) * 100;
    // The sign and the colour go with the number shown: a change too small to show, either way, reads "+0%".
    const int shown = static_cast<int>(NumberFormat::RoundHalfToEven(percent));
    label->SetText(fmt::format("{}{}%", shown < 0 ? "" : "+", shown));
    // A right-to-left line would move the sign behind the number.
    label->GetText()->SetRightToLeft(false);
    bg->SetColor(shown < 0 ? negativeColor : positiveColor);
}

}  // namespace Velquor
