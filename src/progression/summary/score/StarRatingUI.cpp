/*
 * Animates a star's fill from the level on screen to a rounded target, and moves the two spark
 * emitters along with it. Starting a fill enlarges the star and turns the sparks on. A fill that
 * completes the star raises OnStarEarned shortly before its end and winds the highlight down by
 * itself; after a partial fill the owner has to call HighlightOffNotCompleted.
 */
#include "progression/summary/score/StarRatingUI.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/UiParticles.h"
#include "records/MathHelper.h"

namespace Velquor {
namespace {

/// So that a star that was not earned never looks full.
constexpr float MAX_PARTIAL_FILL = 0.9f;
/// The share of a fill's time after which it looks complete.
constexpr float EARNED_AT = 0.75f;
constexpr float FILLING_SCALE = 1.15f;
constexpr float EARNED_SCALE = 1.25f;
constexpr float SCALE_DURATION = 0.3f;
constexpr float EARNED_HOLD_SECONDS = 0.75f;

float Quantize(float progress) {
    // Rounds up to tenths, so even 0.03 shows as 0.1, and 0.42 becomes 0.5. From 0.9 up to just
    // below 1 the result stays 0.9; only a full 1 passes as full.
    if (progress < MAX_PARTIAL_FILL) return MathHelper::RoundUp(progress, 1);
    return progress < 1 ? MAX_PARTIAL_FILL : progress;
}

}  // namespace

VQ_REGISTER(StarRatingUI);

void StarRatingUI::Describe(Fields& fields) {
    VQ_REQUIRED(fields, highlightTarget, progressImageBackground, progressImageForeground, particleEffectBackgroundMask,
                particleEffectForegroundMask, particleEffectBackground, particleEffectForeground,
                particleEffectStarFull);
}

Task<> StarRatingUI::SetTargetProgress(float progress, float animDuration) {
    // Stored even if the method returns early below, so GetTargetProgress gives the rounded value
    // of the latest request.
    _targetProgress = Quantize(progress);
    if (std::abs(_progress - _targetProgress) < MIN_CHANGE) co_return;
    // Has to be decided before the animation moves _progress. A star that is already full is not
    // earned again.
    const bool completes = _targetProgress >= 1 && _progress < 1;

    HighlightOn();
    _progressSequence.Kill();
    _progressSequence =
        AnimateValue(_progress, _targetProgress, animDuration, [this](float fill) { SetProgress(fill); });
    _progressSequence.SetEase(Ease::OutCubic);
    if (!completes) co_return;

    // With OutCubic, three quarters of the time give a fill of 1 - 0.25³, about 98 %. A fill of
    // 1.4 s therefore raises the event after 1.05 s, while the rest still runs.
    co_await Seconds(EARNED_AT * animDuration);
    OnStarEarned.Raise(this);
    HighlightOffCompleted();
}

void StarRatingUI::SetTargetProgressInstant(float progress) {
    _targetProgress = MathHelper::RoundUp(progress, 1);
    SetProgress(progress);
}

void StarRatingUI::SetProgress(float progress) {
    _progress = progress;
    progressImageBackground->SetFill(progress);
    progressImageForeground->SetFill(progress);

    // The height rises from 0 to the full mask height with the fill. Both emitters get the same
    // position, with x taken from the background one.
    const Vec2 level{particleEffectBackground->Self()->AnchoredX(), particleEffectBackgroundMask->Height() * progress};
    particleEffectBackground->Self()->SetAnchoredPosition(level);
    particleEffectForeground->Self()->SetAnchoredPosition(level);
}

void StarRatingUI::ToggleParticleEffect(bool enable) {
    // Repeated calls with the same state do nothing, so running emitters are not started again.
    if (std::exchange(_particleEffectEnabled, enable) == enable) return;
    for (const Ref<UiParticles>& emitter : {particleEffectBackground, particleEffectForeground}) {
        if (enable) {
            emitter->Play();
        } else {
            emitter->Stop();
        }
    }
}

void StarRatingUI::HighlightOn() {
    Highlight(FILLING_SCALE, Ease::OutCubic);
    ToggleParticleEffect(true);
}

void StarRatingUI::HighlightOffNotCompleted() {
    Highlight(1, Ease::InCubic);
    ToggleParticleEffect(false);
}

void StarRatingUI::HighlightOffCompleted() {
    Highlight(EARNED_SCALE, Ease::OutBack);
    // Extends the sequence that Highlight has just created, so the order matters. The star grows
    // for 0.3 s, holds for 0.75 s and shrinks for 0.3 s.
    _highlightSequence.AppendInterval(EARNED_HOLD_SECONDS).Append(ScaleTo(1, Ease::InCubic));
    particleEffectStarFull->Play();
    // The sparks go on until the star has reached its largest size.
    After(SCALE_DURATION, [this] { ToggleParticleEffect(false); });
}

void StarRatingUI::Highlight(float scale, Ease ease) {
    _highlightSequence.Kill();
    _highlightSequence = NewSequence().Append(ScaleTo(scale, ease));
}

Tween StarRatingUI::ScaleTo(float scale, Ease ease) {
    return Animate(highlightTarget, Prop::Scale, Vec3(scale), SCALE_DURATION).SetEase(ease);
}

}  // namespace Velquor
