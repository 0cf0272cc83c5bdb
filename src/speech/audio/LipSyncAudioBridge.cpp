/*
 * Carries the loudness of a speaker from the mixer to its mouth. The meter stores a peak for each
 * block it processes, and the mouth's amplitude callback takes that peak. The atomic value in the
 * meter is all that the two sides share.
 */
#include "speech/audio/LipSyncAudioBridge.h"

#include <atomic>

#include "engine/animation/face/LipSync.h"
#include "engine/audio/AudioEffect.h"

namespace Velquor {

/// Each block overwrites the peak, so a reader gets the latest block's peak, or 0 when none came since its last read.
class LipSyncAudioBridge::PeakMeter : public AudioEffect {
public:
    void Process(std::span<float> samples, int channels) override {
        _peakValue = CalcSimpleMaxPeakValue(channels, samples);
    }

    // Reading and resetting are one step, so a peak stored by the mixer in between cannot be wiped
    // out unread.
    float Take() { return _peakValue.exchange(0); }

private:
    std::atomic<float> _peakValue = 0;
};

VQ_REGISTER(LipSyncAudioBridge);

LipSyncAudioBridge::LipSyncAudioBridge() : _meter(std::make_shared<PeakMeter>()) {}

float LipSyncAudioBridge::CalcSimpleMaxPeakValue(int channelCount, std::span<const float> samples) {
    float peak = 0;
    // The channel count must be above zero, or the index would never advance. With two channels,
    // 0.1, 0.9, -0.4, 0.2 gives 0.4.
    for (size_t index = 0; index < samples.size(); index += channelCount) {
        peak = std::max(peak, std::abs(samples[index]));
    }
    return peak;
}

void LipSyncAudioBridge::Describe(Fields& fields) {
    VQ_FIELDS(fields, lipSync);
}

void LipSyncAudioBridge::Initialize(Ref<LipSync> lipSyncRef) {
    if (lipSyncRef) lipSync = lipSyncRef;
    lipSync->SetAmplitudeSource(*this, [this] { return GetExternalAnalysis(); });
}

float LipSyncAudioBridge::GetExternalAnalysis() {
    return std::min(_meter->Take(), 1.0f);
}

std::shared_ptr<AudioEffect> LipSyncAudioBridge::Meter() const {
    return _meter;
}

}  // namespace Velquor
