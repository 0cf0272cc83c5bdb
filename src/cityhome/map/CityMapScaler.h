#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Owns the map's scale, which glides to a target while this is enabled. With a mask, the map is never smaller than
/// it, however tall or wide the window.
class CityMapScaler : public Component {
public:
    static inline Event<float> OnMapScaleChanged;

    float GetCurrentScale() const { return _scale; }
    float GetTargetScale() const { return _targetScale; }
    bool IsAnimating() const { return _animation.IsActive(); }

    void SetInitialScale();
    void SetScale(float scale);
    /// Both return the target, which is kept within the limits.
    float SetTargetScale(float scale);
    /// Brings a far zoom back to near the start scale.
    float SetTargetScaleForMarkerSelected();

    /// Where the mask has grown past the map, or shrunk back, brings the scale within the limits at once. Gives the
    /// factor by which the scale changed, 1 for none.
    float KeepCovering();

    void AnimateToScale(float scale, float duration, Ease ease);
    void StopAnimation() { SettleAt(_scale); }

private:
    void Describe(Fields& fields) override;
    void FirstFrame() override { OnMapScaleChanged.Raise(_scale); }
    void FixedStep() override;

    /// Within the limits and no smaller than the mask.
    float Limited(float scale) const;
    void SettleAt(float scale);

    Ref<Object> mapTransform;
    Ref<Object> mapMask;
    float minScale = 1;
    float maxScale = 3;
    float startScale = 1.2f;
    float maxDiffOnSelection = 0.2f;

    float _scale = 1;
    float _targetScale = 1;
    Tween _animation;
};

}  // namespace Velquor
