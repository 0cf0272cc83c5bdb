/*
 * Keeps the badge invisible until AnimateIn fades it in, lets it grow past its resting size and
 * later settles it, with a sound at the start.
 */
#include "progression/summary/score/NewHighscoreUI.h"

#include "app/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

VQ_REGISTER(NewHighscoreUI);

void NewHighscoreUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, badge, alphaGroup);
}

void NewHighscoreUI::Created() {
    alphaGroup->SetAlpha(0);
}

void NewHighscoreUI::AnimateIn(float highlightDuration) {
    const Tween fade = Animate(alphaGroup, Prop::Alpha, 1, FADE_DURATION).SetEase(Ease::OutCubic);
    const Tween grow = Animate(badge, Prop::Scale, Vec3(SCALE_TARGET), SCALE_DURATION).SetEase(Ease::OutCubic);
    const Tween settle = Animate(badge, Prop::Scale, Vec3(SCALE_DEFAULT), SCALE_DURATION).SetEase(Ease::InCubic);

    badge->SetLocalScale(SCALE_INITIAL);
    _animationSequence.Kill();
    // The settle is placed at an absolute time: with a highlight of 1.5 s the badge has grown by
    // 0.3 s, holds, and shrinks from 1.5 s to 1.8 s.
    _animationSequence = NewSequence().Append(fade).Join(grow).Insert(highlightDuration, settle);
    GameManager::Instance->AudioManager->PlayNewHighscore();
}

}  // namespace Velquor
