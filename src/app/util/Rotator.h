#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Spins its object about its own axes.
class Rotator : public Component {
public:
    /// Degrees per second.
    float speed = 0;
    bool ForwardX = false;
    bool ForwardY = false;
    bool ForwardZ = false;
    bool ReverseX = false;
    bool ReverseY = false;
    bool ReverseZ = false;

private:
    void Describe(Fields& fields) override;
    void Update() override;
};

}  // namespace Velquor
