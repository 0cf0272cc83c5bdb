/*
 * Switches one rating between a loading look and a revealed one. Both looks share the same group
 * and transform, and ShowLook resets the scale and swaps the parts before either animation starts.
 * The revealed look sets the number at once, while the bar fills and the whole pops up and
 * settles.
 */
#include "progression/summary/score/RatingUI.h"

#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "services/localization/TextFormatHelper.h"
#include "ui/common/badges/progress/ProgressBarFillImageUI.h"

namespace Velquor {
namespace {

/// The bar lags a little behind the number, so that a good rating is not taken for a perfect one.
float FillFor(float rating) {
    // 0 and 1 map to themselves and values between them drop slightly: 0.8 gives 0.096 + 0.68 =
    // 0.776.
    return 0.15f * rating * rating + 0.85f * rating;
}

}  // namespace

VQ_REGISTER(RatingUI);

void RatingUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, ratingGroup, ratingTransform, ratingText, ratingWrapperContent, ratingWrapperLoading,
                ratingVisualization);
}

void RatingUI::Created() {
    ratingGroup->SetAlpha(0);
}

void RatingUI::AnimateInLoading() {
    ShowLook(true);
    ratingGroup->SetAlpha(0);
    const Tween fade = Animate(ratingGroup, Prop::Alpha, ALPHA_INITAL, FADE_DURATION).SetEase(Ease::Linear);
    _animationSequence = NewSequence().AppendInterval(FADE_DELAY).Append(fade);
}

void RatingUI::AnimateIn(float rating, float highlightDuration) {
    ShowLook(false);
    ratingText->SetText(TextFormatHelper::FormatRating(rating));
    ratingVisualization->UpdateProgress(FillFor(rating), highlightDuration);

    // A loading fade that is still running would go on pulling the alpha towards 0.9, against the
    // fade to 1 below.
    _animationSequence.Kill();
    // The settling starts at highlightDuration, the same time that is handed to the bar, and not
    // directly after the growth.
    _animationSequence = NewSequence()
                             .Append(ScaleTo(SCALE_TARGET, Ease::OutCubic))
                             .Join(Animate(ratingGroup, Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::OutCubic))
                             .Insert(highlightDuration, ScaleTo(SCALE_DEFAULT, Ease::InCubic));
}

void RatingUI::ShowLook(bool isLoading) {
    ratingTransform->SetLocalScale(SCALE_INITIAL);
    ratingWrapperLoading->SetActive(isLoading);
    ratingWrapperContent->SetActive(!isLoading);
    ratingVisualization->Self()->SetActive(!isLoading);
}

Tween RatingUI::ScaleTo(float scale, Ease ease) {
    return Animate(ratingTransform, Prop::Scale, Vec3(scale), SCALE_DURATION).SetEase(ease);
}

}  // namespace Velquor
