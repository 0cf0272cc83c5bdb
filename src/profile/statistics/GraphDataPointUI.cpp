/*
 * A graph column places its dot and label from one set of values, which it keeps for later
 * queries.
 */
#include "profile/statistics/GraphDataPointUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(GraphDataPointUI);

void GraphDataPointUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, container, dateLabel, dotWrapper, dot, dotShadow);
    VQ_FIELDS(fields, minDotY, colorDefault, colorInactive);
}

void GraphDataPointUI::Initialize(const Look& look) {
    _look = look;
    dateLabel->SetText(look.labelText);
    dateLabel->Self()->SetActive(look.showLabel);
    // With minDotY 10 and a height of 110, a value of 0.5 puts the dot at 60.
    dotWrapper->SetAnchoredPosition({0, std::lerp(minDotY, GetHeight(), look.valueNormalized)});
    dotWrapper->SetActive(look.showDot);
    dot->SetColor(HasValue() ? colorDefault : colorInactive);
    ShowShadow(false);
}

}  // namespace Velquor
