/*
 * Slides the panel and fades it as one sequence, between HiddenY and 0. Created makes room for the
 * screen's safe area first, so the hidden position, which is taken from the panel's size, counts
 * that room in.
 */
#include "conversation/choosing/SessionHeaderUI.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/common/layout/ScreenUtils.h"

namespace Velquor {
namespace {

constexpr float SLIDE_IN_SECONDS = 0.75f;
constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float SLIDE_OUT_SECONDS = 0.6f;
constexpr float FADE_OUT_SECONDS = 0.2f;

}  // namespace

void SessionHeaderUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, rectTransform, contentWrapperTransform, alphaGroup);
}

void SessionHeaderUI::Created() {
    const float inset = ScreenUtils::GetSafeAreaTopOffset(Require(FindInParents<Canvas>()));
    // The content's top edge drops by the inset and the panel grows by as much, so that the
    // content need not give up room.
    contentWrapperTransform->SetOffsetMax({contentWrapperTransform->OffsetMax().x, -inset});
    rectTransform->SetHeight(rectTransform->Height() + inset);
    alphaGroup->SetAlpha(0);
}

void SessionHeaderUI::AnimateIn() {
    // A size of 300 puts the start 100 above the resting place; the fade hides what is still on
    // the screen there.
    rectTransform->SetAnchoredPosition({0, HiddenY()});
    MoveTo(0, SLIDE_IN_SECONDS, 1, FADE_IN_SECONDS);
}

void SessionHeaderUI::AnimateOut() {
    MoveTo(HiddenY(), SLIDE_OUT_SECONDS, 0, FADE_OUT_SECONDS);
}

void SessionHeaderUI::MoveTo(float y, float slideSeconds, float alpha, float fadeSeconds) {
    _animationSequence.Kill();
    _animationSequence = NewSequence()
                             .Append(Animate(rectTransform, Prop::AnchoredY, y, slideSeconds).SetEase(Ease::OutCubic))
                             .Join(Animate(alphaGroup, Prop::Alpha, alpha, fadeSeconds).SetEase(Ease::Linear));
}

}  // namespace Velquor
