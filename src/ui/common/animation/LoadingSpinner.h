#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Turns its object clockwise, from wherever it was authored.
class LoadingSpinner : public Component {
private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, rotateSpeed); }
    void Update() override;

    /// Degrees a second.
    float rotateSpeed = 400;
};

}  // namespace Velquor
