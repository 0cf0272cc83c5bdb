#pragma once

#include "engine/animation/RotationOverride.h"

namespace Velquor {

/// Turns the eyes, and the head a little on top of its animation, to a target, with glances away. Both look along +Z.
class EyeGaze : public Component {
public:
    /// Without one the eyes wander.
    Ref<Object> target;
    /// The chance, 0..1, that the next glance is at the target. It counts only while `useAffinity` is on; otherwise the
    /// eyes keep to the target.
    float affinity = 1;
    bool useAffinity = false;

private:
    struct Eye {
        Ref<Object> joint;
        Quat rest;
    };

    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;
    void ChooseGlance();
    Vec3 WantedDirection() const;
    void TurnHead();
    void TurnEyes();

    /// Names of joints below this object.
    std::string head = "Head";
    std::vector<std::string> eyes = {"EyeLeft", "EyeRight"};
    float maxEyeAngle = 15;
    float maxHeadAngle = 30;
    /// How much of the way to the gaze the head goes.
    float headWeight = 0.55f;

    Ref<Object> _head;
    std::vector<Eye> _eyes;
    RotationOverride _headOverride;
    bool _isLookingAway = false;
    Quat _glance = NO_ROTATION;
    float _secondsToNextGlance = 0;
    /// In this object's space. The head follows more slowly than the eyes.
    Vec3 _eyeDirection = Axis::FORWARD;
    Vec3 _headDirection = Axis::FORWARD;
};

}  // namespace Velquor
