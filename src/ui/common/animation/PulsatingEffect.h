#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Lets its object swell and shrink without end.
class PulsatingEffect : public Component {
public:
    void StartPulsating();
    /// Leaves the scale where it is.
    void StopPulsating() { pulsateSequence.Kill(); }
    void ResetScale() { Self()->SetLocalScale(scaleMin); }
    bool IsPulsating() const { return pulsateSequence.IsActive(); }

private:
    void Describe(Fields& fields) override { VQ_FIELDS(fields, scaleMin, scaleMax, pulsateDuration, autoStart); }
    void FirstFrame() override;

    float scaleMin = 0.8f;
    float scaleMax = 1.2f;
    float pulsateDuration = 1;
    bool autoStart = true;

    Tween pulsateSequence;
};

}  // namespace Velquor
