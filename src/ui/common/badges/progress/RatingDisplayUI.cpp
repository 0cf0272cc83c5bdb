/*
 * Writes a formatted rating to a label and, where a sizer is set, refreshes that one frame later.
 */
#include "ui/common/badges/progress/RatingDisplayUI.h"

#include "services/localization/TextFormatHelper.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/layout/TextSizer.h"

namespace Velquor {

VQ_REGISTER(RatingDisplayUI);

void RatingDisplayUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, ratingText);
    VQ_FIELDS(fields, ratingTextSizer);
    fields.SetMissingText("RatingInfoUI is missing required references");
}

Task<> RatingDisplayUI::Initialize(float rating) {
    ratingText->SetText(TextFormatHelper::FormatRating(rating));
    // The sizer is optional, unlike the label, so without one the task ends here with the text
    // already set.
    if (!ratingTextSizer) co_return;
    co_await NextFrame();
    ratingTextSizer->RefreshImmediately();
}

}  // namespace Velquor
