#pragma once

#include "engine/animation/face/FaceShape.h"

namespace Velquor {

/// Opens the mouth of the meshes below its object with a voice.
class LipSync : public Component {
public:
    /// The function gives 0..1 and is polled once a frame, for as long as `owner` exists.
    void SetAmplitudeSource(const Lifetime& owner, std::function<float()> source);
    /// 0..1.
    float Openness() const { return _openness; }

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void LateUpdate() override;
    void Disabled() override;
    float PollAmplitude();

    std::string shape = "Mouth_Open";
    /// The amplitudes at which the mouth starts to open and is wide open.
    float silence = 0.02f;
    float loud = 0.6f;

    FaceShape _mouth;
    Ref<const Lifetime> _sourceOwner;
    std::function<float()> _source;
    float _amplitude = 0;
    float _secondsWithoutSound = 0;
    float _openness = 0;
};

}  // namespace Velquor
