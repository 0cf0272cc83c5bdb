#pragma once

#include <span>

#include "engine/Engine.h"

namespace Velquor {

class AudioEffect;
class LipSync;

/// Tells a mouth how loud its speaker is. A `CustomDSP` puts its meter on the speaker's bus.
class LipSyncAudioBridge : public Component {
public:
    LipSyncAudioBridge();

    /// The largest magnitude in the first of so many interleaved channels.
    static float CalcSimpleMaxPeakValue(int channelCount, std::span<const float> samples);

    /// Makes the mouth follow this bridge. Without an argument, that is the mouth named in the template.
    void Initialize(Ref<LipSync> lipSyncRef = {});
    /// The peak of the latest block since the previous call, from 0 to 1; 0 when no block came.
    float GetExternalAnalysis();
    /// The part that the mixer thread runs, which may outlast this component.
    std::shared_ptr<AudioEffect> Meter() const;

private:
    class PeakMeter;

    void Describe(Fields& fields) override;

    Ref<LipSync> lipSync;

    std::shared_ptr<PeakMeter> _meter;
};

}  // namespace Velquor
