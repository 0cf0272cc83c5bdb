#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Image;
class UiParticles;

/// One of the summary's stars. It fills in tenths, with sparks on the fill level, and pops when it is full.
class StarRatingUI : public Component {
public:
    /// A smaller change of the fill is not worth showing.
    static constexpr float MIN_CHANGE = 0.01f;

    Event<Ref<StarRatingUI>> OnStarEarned;

    Task<> SetTargetProgress(float progress, float animDuration);
    void SetTargetProgressInstant(float progress);
    float GetTargetProgress() const { return _targetProgress; }

    void ToggleParticleEffect(bool enable);
    void HighlightOn();
    void HighlightOffNotCompleted();
    void HighlightOffCompleted();

private:
    void Describe(Fields& fields) override;
    void SetProgress(float progress);
    /// Replaces the running highlight.
    void Highlight(float scale, Ease ease);
    Tween ScaleTo(float scale, Ease ease);

    Ref<Object> highlightTarget;
    Ref<Image> progressImageBackground;
    Ref<Image> progressImageForeground;
    /// The emitters travel over its height.
    Ref<Object> particleEffectBackgroundMask;
    Ref<Object> particleEffectForegroundMask;
    Ref<UiParticles> particleEffectBackground;
    Ref<UiParticles> particleEffectForeground;
    Ref<UiParticles> particleEffectStarFull;

    float _targetProgress = 0;
    float _progress = 0;
    bool _particleEffectEnabled = false;
    Sequence _highlightSequence;
    Tween _progressSequence;
};

}  // namespace Velquor
