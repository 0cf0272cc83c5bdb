#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Rings a bell: a few swings about its object's pivot, a pause, and so on for as long as the object exists.
class BellSwingEffectUI : public Component {
public:
    /// Each call adds a rhythm of its own.
    Task<> StartSwinging();

private:
    void Describe(Fields& fields) override;

    void Ring();

    float initialDelay = 2;
    /// The pause between two rings.
    float swingDelay = 3;
    /// From one side to the other.
    float swingDuration = 0.15f;
    float swingAngle = 15;
    int swingCount = 3;
};

}  // namespace Velquor
