#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Keeps turning a rectangle clockwise.
class RectRotator : public Component {
private:
    void Describe(Fields& fields) override;
    void Update() override { rectTransform->Rotate({0, 0, -rotateSpeed * Clock::DeltaTime()}); }

    Ref<Object> rectTransform;
    /// Degrees a second.
    float rotateSpeed = 200;
};

}  // namespace Velquor
