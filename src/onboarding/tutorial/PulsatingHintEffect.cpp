/*
 * Turns the component on and off, and while it runs sets the scale from a sine wave every frame.
 */
#include "onboarding/tutorial/PulsatingHintEffect.h"

namespace Velquor {

VQ_REGISTER(PulsatingHintEffect);

void PulsatingHintEffect::Show() {
    if (!std::exchange(_isShown, true)) SetEnabled(true);
}

void PulsatingHintEffect::Hide() {
    if (std::exchange(_isShown, false)) SetEnabled(false);
}

void PulsatingHintEffect::FadeInEffect(float duration) {
    _multiplier = 0;
    _fadeSequence.Kill();
    _fadeSequence = AnimateValue(0.f, 1, duration, [this](float strength) { _multiplier = strength; });
}

void PulsatingHintEffect::Update() {
    // The sine's -1 to 1 becomes 0 to 1. At half strength the default factor swings between 0.8
    // and 0.9.
    const auto swing = static_cast<float>(std::sin(Clock::Time() * scaleSpeed) + 1) / 2;
    Self()->SetLocalScale(ScaleAt(_startScale, _multiplier * swing));
}

}  // namespace Velquor
