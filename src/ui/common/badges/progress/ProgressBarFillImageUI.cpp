/*
 * Animates an image's fill towards a progress fraction, beginning at creation with the default
 * progress and no duration.
 */
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(ProgressBarFillImageUI);

void ProgressBarFillImageUI::Describe(Fields& fields) {
    VQ_FIELDS(fields, progressBarImageFilled, defaultProgress, minProgressFilled, ease);
}

void ProgressBarFillImageUI::UpdateProgress(float progressPercent, float duration) {
    // Maps 0 to 1 onto the range from the minimum to 1: with a minimum of 0.1, progress 0.5 fills
    // 0.55.
    const float fill = minProgressFilled + (1 - minProgressFilled) * progressPercent;
    Animate(progressBarImageFilled, Prop::Fill, fill, duration).SetEase(ease);
}

}  // namespace Velquor
