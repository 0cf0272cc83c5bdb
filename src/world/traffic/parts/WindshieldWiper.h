#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Swings about its own Z axis.
class WindshieldWiper : public Component {
public:
    enum class Speed { Slow, Medium, Fast };

    /// Starts to wipe without end, paused for a car that is out of view.
    void InitializeWipers(Speed speed, bool carIsVisible);
    void PauseWiping() { _sequence.Pause(); }
    void ResumeWiping() { _sequence.Resume(); }
    void StopWiping() { _sequence.Kill(); }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, downRotation, upRotation); }

    float downRotation = 0;
    float upRotation = 70;

    Sequence _sequence;
};

}  // namespace Velquor
