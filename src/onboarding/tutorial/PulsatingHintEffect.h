#pragma once

#include "onboarding/tutorial/BaseTutorialHint.h"

namespace Velquor {

/// Pulses its object's scale while it is enabled. Disabling it leaves the scale where it is.
class PulsatingHintEffect : public BaseTutorialHint {
public:
    void Show() override;
    void Hide() override;
    /// Lets the pulse grow from nothing to its full strength.
    void FadeInEffect(float duration);

protected:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, scaleSpeed, scaleMin, scaleMax); }
    float FactorAt(float swing) const { return LerpUnclamped(scaleMin, scaleMax, swing); }

private:
    /// `swing` moves between 0 and the pulse's strength.
    virtual Vec3 ScaleAt(Vec3 startScale, float swing) const { return Vec3(startScale.x * FactorAt(swing)); }

    void FirstFrame() override { _startScale = Self()->LocalScale(); }
    void Update() override;

    /// Radians a second.
    float scaleSpeed = 2.5f;
    float scaleMin = 0.8f;
    float scaleMax = 1;

    Vec3 _startScale{1};
    float _multiplier = 1;
    Tween _fadeSequence;
    bool _isShown = false;
};

}  // namespace Velquor
