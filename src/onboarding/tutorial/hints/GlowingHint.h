#pragma once

#include "engine/render/Material.h"
#include "onboarding/tutorial/BaseTutorialHint.h"

namespace Velquor {

class Renderer;

/// A cue in the 3D world that fades in, and then breathes in opacity and glow. Its renderer is on the same object.
class GlowingHint : public BaseTutorialHint {
public:
    void Show() override;
    void Hide() override;

protected:
    void Describe(Fields& fields) override;
    void Created() override;

private:
    /// `swing` moves between 0 and 1.
    virtual void Shape(float swing) = 0;

    void Update() override;
    Tween FadeTo(float share, Ease ease);

    float initialFadeDuration = 0.25f;
    /// Radians a second.
    float animationSpeed = 2.5f;
    float minAlpha = 0.1f;
    float maxAlpha = 0.6f;
    float minIntensity = 0.5f;
    float maxIntensity = 1;

    Ref<Renderer> _renderer;
    MaterialPtr material;
    Color startEmissionColor;
    float targetBaselineAlpha = 0;
    Tween _fade;
    bool isShown = false;
};

}  // namespace Velquor
