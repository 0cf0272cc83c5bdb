#pragma once

#include "engine/animation/face/FaceShape.h"

namespace Velquor {

/// Blinks the eyes of the meshes below its object now and then.
class Blinker : public Component {
private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override { ScheduleBlink(); }
    void LateUpdate() override;
    void Disabled() override { _lids.Set(0); }
    void ScheduleBlink();

    std::string shape = "Blink";
    float minPause = 2;
    float maxPause = 5.5f;

    FaceShape _lids;
    /// Negative during the pause before it.
    float _secondsIntoBlink = 0;
};

}  // namespace Velquor
