#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Moves the camera's target between its places in the globe's scene, and turns the player towards it.
class SpaceCameraAnimation : public Component {
public:
    static inline Event<> OnSetCameraTargetPosForSelectCityStart;
    /// A turn that the next one interrupts does not finish.
    static inline Event<> OnConfirmCityAnimationStarted;
    static inline Event<> OnConfirmCityAnimationFinished;
    static inline Event<> OnConfirmCityCancelledAnimationStarted;
    static inline Event<> OnConfirmCityCancelledAnimationFinished;

    void SetCameraTargetPosForSelectCityStart();
    void AnimateCameraToConfirmCity();
    void AnimateCameraToCancelConfirmCity();

    /// The rotation of the player that makes the phone camera look at a point.
    static Quat CalculateTargetRotationForPlayer(Vec3 targetPosition);

private:
    void Describe(Fields& fields) override;
    void Created() override;

    void ReturnToFirstStart();
    Tween TurnTowards(Vec3 targetPosition, float duration);

    Ref<Object> target;
    Vec3 selectCityCameraTargetPosition{0};
    Vec3 confirmCityCameraTargetPosition{0};

    Vec3 _firstStartTargetPosition{0};
    Tween _animateRotationSequence;
};

}  // namespace Velquor
