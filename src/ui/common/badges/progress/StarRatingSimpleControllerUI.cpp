/*
 * Spreads one rating over three stars in order, at most one whole star to each.
 */
#include "ui/common/badges/progress/StarRatingSimpleControllerUI.h"

#include "ui/common/badges/progress/StarRatingSimpleUI.h"

namespace Velquor {

VQ_REGISTER(StarRatingSimpleControllerUI);

void StarRatingSimpleControllerUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, star1, star2, star3);
    fields.SetMissingText("StarRatingSimpleUI is missing required references");
}

void StarRatingSimpleControllerUI::SetTargetStarRating(float starRating) {
    for (const Ref<StarRatingSimpleUI>& star : {star1, star2, star3}) {
        // Each star takes what the ones before it left over: for 1.5 the remainders 1.5, 0.5 and
        // -0.5 clamp to 1, 0.5 and 0.
        star->SetTargetProgress(Clamp01(starRating));
        starRating -= 1;
    }
}

}  // namespace Velquor
