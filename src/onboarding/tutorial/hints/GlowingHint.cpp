/*
 * Drives a material's opacity and emission from one sine wave, under a baseline that Show fades in
 * and Hide fades out. Derived classes add their own movement in Shape, which runs only while the
 * renderer is enabled.
 */
#include "onboarding/tutorial/hints/GlowingHint.h"

#include "engine/render/Renderer.h"

namespace Velquor {

void GlowingHint::Describe(Fields& fields) {
    VQ_FIELDS(fields, initialFadeDuration, animationSpeed, minAlpha, maxAlpha, minIntensity, maxIntensity);
}

void GlowingHint::Created() {
    _renderer = Require<Renderer>();
    material = _renderer->OwnMaterial();
    if (!material) throw std::runtime_error(TypeName() + " cannot find required components");
    startEmissionColor = material->GetColor("_EmissionColor", Color::Black());
    _renderer->SetEnabled(false);
}

void GlowingHint::Show() {
    if (std::exchange(isShown, true)) return;
    targetBaselineAlpha = 0;
    FadeTo(1, Ease::OutCubic);
    _renderer->SetEnabled(true);
}

void GlowingHint::Hide() {
    // The renderer stays on until the fade ends, since Update stops as soon as it is off.
    if (std::exchange(isShown, false)) FadeTo(0, Ease::InCubic).OnComplete([this] { _renderer->SetEnabled(false); });
}

void GlowingHint::Update() {
    if (!_renderer->IsEnabled()) return;
    const auto swing = static_cast<float>(std::sin(Clock::Time() * animationSpeed) + 1) / 2;
    // The baseline caps the alpha. With the default range and a swing of 0.5 the wave gives 0.35,
    // but a baseline of 0.2 holds it at 0.2.
    const float alpha = Clamp01(std::min(targetBaselineAlpha, Lerp(minAlpha, maxAlpha, swing)));
    material->SetMainColor(material->MainColor().WithAlpha(alpha));
    material->SetColor("_EmissionColor",
                       startEmissionColor * (Lerp(minIntensity, maxIntensity, swing) * targetBaselineAlpha));
    Shape(swing);
}

Tween GlowingHint::FadeTo(float share, Ease ease) {
    // Two fades must not write the baseline at the same time.
    _fade.Kill();
    _fade = AnimateValue(targetBaselineAlpha, share, initialFadeDuration,
                         [this](float value) { targetBaselineAlpha = value; });
    return _fade.SetEase(ease);
}

}  // namespace Velquor
