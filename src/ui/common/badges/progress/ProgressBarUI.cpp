/*
 * Animates a rectangle's width in proportion to a progress fraction, but not below a minimum.
 */
#include "ui/common/badges/progress/ProgressBarUI.h"

namespace Velquor {

VQ_REGISTER(ProgressBarUI);

void ProgressBarUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, progressBarRectTransform, progressBarMaxWidthRectTransform, defaultProgress, minWidth, maxWidth);
}

void ProgressBarUI::Created() {
    // Has to come before the first update, which already scales by `maxWidth`.
    if (progressBarMaxWidthRectTransform) maxWidth = progressBarMaxWidthRectTransform->Width();
    UpdateProgress(defaultProgress, 0);
}

void ProgressBarUI::UpdateProgress(float progressPercent, float duration) {
    // With a minimum of 10 and a maximum of 200, 0.5 gives 100, while 0.02 would give 4 and is
    // held at 10.
    Animate(progressBarRectTransform, Prop::Width, std::max(minWidth, maxWidth * progressPercent), duration);
}

}  // namespace Velquor
