#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Turns its object clockwise. The angle follows the clock, so a spinner of the next scene carries on without a jump.
class LoadingSpinner : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, rotateSpeed); }
    void Update() override;

    /// Degrees a second.
    float rotateSpeed = 400;
};

}  // namespace Velquor
