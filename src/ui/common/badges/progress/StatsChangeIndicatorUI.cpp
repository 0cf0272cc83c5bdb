/*
 * Shows a text in one of three pairs of colours, or hides the whole object, by the type it is
 * given. The visible types go through `Show`, which sets both colours and activates the object, so
 * an indicator can be used again after it was hidden.
 */
#include "ui/common/badges/progress/StatsChangeIndicatorUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "services/localization/TextLocalizationFixer.h"

namespace Velquor {

VQ_REGISTER(StatsChangeIndicatorUI);

void StatsChangeIndicatorUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, label, background);
    VQ_FIELDS(fields, labelColorPositive, labelColorNeutral, labelColorNegative);
    VQ_FIELDS(fields, backgroundColorPositive, backgroundColorNeutral, backgroundColorNegative);
}

void StatsChangeIndicatorUI::Initialize(std::string text, IndicatorType indicatorType) {
    // Set before the type is looked at, so a hidden indicator takes the new text too.
    label->SetText(std::move(text));
    switch (indicatorType) {
        case IndicatorType::Positive: return Show(labelColorPositive, backgroundColorPositive);
        case IndicatorType::Neutral: return Show(labelColorNeutral, backgroundColorNeutral);
        case IndicatorType::Negative: return Show(labelColorNegative, backgroundColorNegative);
        // The colours stay as they were, since the next visible type sets both.
        case IndicatorType::Hidden: return Self()->SetActive(false);
    }
}

void StatsChangeIndicatorUI::Show(Color labelColor, Color backgroundColor) {
    label->GetText()->SetColor(labelColor);
    background->SetColor(backgroundColor);
    // Undoes an earlier `Hidden`, which deactivates this same object.
    Self()->SetActive(true);
}

}  // namespace Velquor
