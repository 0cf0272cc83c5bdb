/*
 * Draws a star's progress through the fill of its foreground image, while the background image
 * stays as it is.
 */
#include "ui/common/badges/progress/StarRatingSimpleUI.h"

#include "engine/ui/graphics/Image.h"

namespace Velquor {

VQ_REGISTER(StarRatingSimpleUI);

void StarRatingSimpleUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, progressImageBackground, progressImageForeground);
}

void StarRatingSimpleUI::SetTargetProgress(float progress) {
    // Passed on unclamped; `StarRatingSimpleControllerUI` limits it to 0 to 1 beforehand.
    progressImageForeground->SetFill(progress);
}

}  // namespace Velquor
