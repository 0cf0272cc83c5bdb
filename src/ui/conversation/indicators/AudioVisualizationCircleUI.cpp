/*
 * Gathers loudness reports into means and turns these into rings and an event. Each mean is set
 * against the running average to give a fraction from 0 to 1, which decides how wide a ring grows
 * and whether it may leave right away. Reports are dropped while hidden, and `Show` restarts the
 * window so that the hidden time does not count.
 */
#include "ui/conversation/indicators/AudioVisualizationCircleUI.h"

#include "engine/ui/CanvasGroup.h"

namespace Velquor {
namespace {

/// This many times the running average counts as full loudness.
constexpr float FULL_LOUDNESS = 4;
constexpr float LOUD_FRACTION = 0.5f;

}  // namespace

VQ_REGISTER(AudioVisualizationCircleUI);

void AudioVisualizationCircleUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, audioVisualizationRingTemplate, audioVisualizationCanvasGroup);
    VQ_FIELDS(fields, audioVisualizationFadeDuration, audioVisualizationMinScale, audioVisualizationMaxScale);
    VQ_FIELDS(fields, audioVisualizationSampleTime, audioVisualizationRingCloseToAverageInterval);
}

void AudioVisualizationCircleUI::Created() {
    audioVisualizationCanvasGroup->SetAlpha(0);
}

void AudioVisualizationCircleUI::Show() {
    if (std::exchange(_isShown, true)) return;
    _window.Restart();
    FadeTo(1);
}

void AudioVisualizationCircleUI::Hide() {
    if (std::exchange(_isShown, false)) FadeTo(0);
}

void AudioVisualizationCircleUI::FadeTo(float alpha) {
    _fade.Kill();
    _fade = Animate(audioVisualizationCanvasGroup, Prop::Alpha, alpha, audioVisualizationSampleTime);
    _fade.SetEase(Ease::Linear);
}

void AudioVisualizationCircleUI::HandleLoudnessAnalyzed(float loudness, float averageLoudness) {
    if (!_isShown) return;
    const std::optional<float> mean = _window.Add(loudness, audioVisualizationSampleTime);
    if (!mean) return;

    // With a running average of 0.1, a mean of 0.3 gives 0.3 / (0.1 * 4) = 0.75, which is loud. An
    // average of 0 gives 0 instead of a division by zero.
    const float fraction = averageLoudness > 0 ? Clamp01(*mean / (averageLoudness * FULL_LOUDNESS)) : 0;
    if (fraction >= LOUD_FRACTION) {
        SendRing(fraction);
    } else if (Clock::RealTime() >= _nextQuietRingAt) {
        // By default, quiet rings stay at least 0.8 seconds apart. Loud ones leave with each full
        // window and do not move this time.
        _nextQuietRingAt = Clock::RealTime() + audioVisualizationRingCloseToAverageInterval;
        SendRing(fraction);
    }
    OnLoudnessFractionChanged.Raise(fraction, audioVisualizationSampleTime);
}

void AudioVisualizationCircleUI::SendRing(float fraction) {
    const Ref<Object> ring = Instantiate(audioVisualizationRingTemplate, Self());
    // With the default scales of 1 and 1.5, a fraction of 0.5 widens the ring to 1.25.
    const Vec3 scale(Lerp(audioVisualizationMinScale, audioVisualizationMaxScale, fraction));
    Animate(ring, Prop::Scale, scale, audioVisualizationFadeDuration).SetEase(Ease::OutCubic);
    Animate(ring->Find<CanvasGroup>(), Prop::Alpha, 0, audioVisualizationFadeDuration)
        .SetEase(Ease::Linear)
        .OnComplete([ring] { ring->Destroy(); });
    ring->SetActive(true);
}

}  // namespace Velquor
