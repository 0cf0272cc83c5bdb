#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// A wheel, or an axle with two, that rolls about its own X axis.
class CarWheel : public Component {
public:
    /// By the way that the car covers in this frame.
    void Rotate(float moveSpeed);
    /// Mounted the other way round, as on the far side of a car.
    bool IsFlipped() const { return _isFlipped; }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, wheelRotationMultiplier); }
    void FirstFrame() override;

    /// Degrees for each metre.
    float wheelRotationMultiplier = 100;

    bool _isFlipped = false;
};

}  // namespace Velquor
