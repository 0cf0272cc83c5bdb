#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Light;

/// The globe's zoom, which closes a tenth of the gap to its target in every frame.
class EarthScaler : public Component {
public:
    /// Carries the zoom fraction.
    static inline Event<float> OnEarthScaleChanged;

    /// Every target is kept within the limits.
    void SetTargetScale(float scale) { _targetScale = std::clamp(scale, minScale, maxScale); }
    void AnimateTargetScaleToMax() { SetTargetScale(maxScale); }
    void AnimateTargetScalePercentage(float percentage) { SetTargetScale(maxScale / 100 * percentage); }
    void AnimateTargetScaleToStartScale() { SetTargetScale(startScale); }

    float GetCurrentScale() const { return _scale; }
    float GetMinScale() const { return minScale; }
    float GetMaxScale() const { return maxScale; }
    /// 0 at the smallest scale and 1 at the largest.
    float GetZoomFraction() const { return InverseLerp(minScale, maxScale, _scale); }
    bool IsScaling() const;

    void InvokeOnEarthScaleChanged() const { OnEarthScaleChanged.Raise(GetZoomFraction()); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;
    void Update() override;

    void SetScale(float scale);

    Ref<Object> earthTransform;
    Ref<Light> haloLight;
    float minScale = 1;
    float maxScale = 3.8f;
    float startScale = 1.25f;

    float _scale = 1;
    float _targetScale = 1;
    float _earthScale = 1;
    float _haloRange = 1;
};

}  // namespace Velquor
