/*
 * Fades the coach's panel in and out and fits its height to the comment. The text has to be set
 * before the fit, since FitToText() measures what the field holds at that moment.
 */
#include "ui/conversation/input/CoachFeedbackUI.h"

#include "app/GameManager.h"
#include "engine/text/TextField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/Layout.h"
#include "services/audio/AudioManager.h"
#include "services/localization/TextLocalizationFixer.h"
#include "ui/common/animation/LoadingContentUI.h"

namespace Velquor {
namespace {

constexpr float FADE_DURATION = 0.3f;
constexpr float FIT_DURATION = 0.3f;

}  // namespace

VQ_REGISTER(CoachFeedbackUI);

void CoachFeedbackUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, containerCanvasGroup, containerRectTransform, coachText, loadingContentUI);
}

void CoachFeedbackUI::Created() {
    // Matches _isShown being false, as SetShown() does nothing when the state is unchanged.
    containerCanvasGroup->SetAlpha(0);
    containerCanvasGroup->SetTakesInput(false);
    loadingContentUI->SetLoadingInstant(false);
    _fullHeight = containerRectTransform->Height();
}

void CoachFeedbackUI::SetShown(bool shown) {
    if (std::exchange(_isShown, shown) == shown) return;
    // Input is refused from the start of the fade-out, not from its end.
    containerCanvasGroup->SetTakesInput(shown);
    _fade.Kill();
    _fade = Animate(containerCanvasGroup, Prop::Alpha, shown ? 1.f : 0.f, FADE_DURATION);
}

void CoachFeedbackUI::SetText(std::string text) {
    coachText->SetText(std::move(text));
}

float CoachFeedbackUI::FitToText() {
    // Measured at full height with the layout brought up to date; a panel still closed up from the
    // last comment would give the wrong spare room.
    RestoreHeight();
    Layout::Rebuild();
    TextField& comment = *Require(coachText->Self()->Find<TextField>());
    const float spare = comment.Self()->Height() - comment.PreferredHeight();
    if (spare <= 0) return 0;

    Object& panel = *containerRectTransform;
    // The height is in the panel's own units, the position in its parent's. A spare 80 at a scale
    // of 0.5 takes 80 off the height and lifts the panel by 40.
    const float rise = spare * panel.LocalScale().y;
    _fit = NewSequence()
               .Append(Animate(containerRectTransform, Prop::Height, _fullHeight - spare, FIT_DURATION)
                           .SetEase(Ease::OutCubic))
               .Join(Animate(containerRectTransform, Prop::AnchoredY, panel.AnchoredY() + rise, FIT_DURATION)
                         .SetEase(Ease::OutCubic));
    return rise;
}

void CoachFeedbackUI::RestoreHeight() {
    _fit.Kill();
    containerRectTransform->SetHeight(_fullHeight);
}

void CoachFeedbackUI::SetLoading(bool isLoading) {
    loadingContentUI->SetLoading(isLoading);
}

void CoachFeedbackUI::PlayCoachHintAudio() {
    GameManager::Instance->AudioManager->PlayCoachMessage();
}

}  // namespace Velquor
