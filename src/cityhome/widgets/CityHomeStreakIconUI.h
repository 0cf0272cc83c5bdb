#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CanvasGroup;

/// The streak's flame: grey without a streak, flickering with one, and fading to grey and back on its last day.
class CityHomeStreakIconUI : public Component {
public:
    void SetInactive() { SetLook(false, false); }
    void SetActive() { SetLook(true, false); }
    void SetActiveExpiring() { SetLook(true, true); }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Update() override;

    void SetLook(bool isAlive, bool isExpiring);

    Ref<Object> iconActive;
    Ref<Object> iconInactive;
    Vec3 startScale{1};
    /// Speeds are radians a second, and scales are factors of the start scale.
    float scaleXSpeed = 2.5f;
    float scaleYSpeed = 2.5f;
    float scaleMinX = 0.8f;
    float scaleMaxX = 1;
    float scaleMinY = 0.8f;
    float scaleMaxY = 1;
    float alphaSpeed = 2.5f;
    float alphaMin = 0;
    float alphaMax = 1;

    Ref<CanvasGroup> _activeAlphaGroup;
    bool _isAnimatingScale = false;
    bool _isAnimatingActiveAlpha = false;
};

}  // namespace Velquor
