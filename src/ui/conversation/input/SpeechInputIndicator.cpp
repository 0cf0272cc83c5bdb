/*
 * Starts the fade and scale tweens shared by the indicators, each replacing its own predecessor so
 * that two never compete for one property.
 */
#include "ui/conversation/input/SpeechInputIndicator.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {

void SpeechInputIndicator::FadeTo(float alpha, float delay) {
    _fade.Kill();
    _fade = Animate(alphaGroup, Prop::Alpha, alpha, DURATION).SetDelay(delay);
}

void SpeechInputIndicator::ScaleTo(float scale, Ease ease, float delay) {
    _scale.Kill();
    _scale = Animate(Self(), Prop::Scale, Vec3(scale), DURATION).SetEase(ease).SetDelay(delay);
}

}  // namespace Velquor
