#pragma once

#include "engine/Engine.h"

namespace Velquor {

class TeleportEffectController;

/// Covers the view when a teleport controller asks for it. An instant show or hide does not stop a running fade.
class FadeScreen : public Component {
public:
    bool IsShown() const { return _isShown; }

protected:
    void Describe(Fields& fields) override;
    void Created() override;

private:
    /// The opacity at which a fade towards `target` begins.
    virtual float StartAlpha(float target) const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void SetDrawn(bool isDrawn) = 0;

    void Fade(bool show);
    void Switch(bool show);

    Ref<TeleportEffectController> teleportEffectController;
    float fadeTimeAlpha = 0.6f;

    bool _isShown = false;
    Tween _currentAnimationSequence;
};

}  // namespace Velquor
