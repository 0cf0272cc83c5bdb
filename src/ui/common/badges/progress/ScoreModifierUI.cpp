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
    const int rounded = static_cast<int>(NumberFormat::RoundHalfToEven(percent));
    label->SetText(fmt::format("{}{}%", percent < 0 ? "" : "+", rounded));
    // A right-to-left line would move the sign behind the number.
    label->GetText()->SetRightToLeft(false);
    bg->SetColor(percent < 0 ? negativeColor : positiveColor);
}

}  // namespace Velquor
