#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Lets an object's scale breathe, slowly and for ever.
class ScoreShadowDistortion : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override { _startScale = target->LocalScale().x; }
    void Update() override;

    Ref<Object> target;
    /// Radians a second.
    float scaleSpeed = 1;
    float scaleMin = 0.99f;
    float scaleMax = 1.01f;

    float _startScale = 1;
};

}  // namespace Velquor
