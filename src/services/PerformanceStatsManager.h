#pragma once

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "records/feedback/PerformanceStats.h"
#include "world/environment/EnvironmentInfo.h"

namespace Velquor {

/// Measures how the device copes with the two heaviest phases of a session, the choice of a character and the
/// conversation, and sends the figures to the backend when each ends.
class PerformanceStatsManager : public Component {
public:
    VQ_MEMBER_ENUM(RecordingSubject, Unknown, CharacterSelection, Conversation);

    /// The main thread's share of the last frame, in milliseconds.
    float GetCurrentFrameTime() const;
    /// What the heap has reserved, and what the process holds, in whole megabytes.
    int64_t GetCurrentGcMemory();
    int64_t GetCurrentSystemMemory();
    int64_t GetCurrentDrawCalls() const { return Device::Counters().drawCalls; }
    int64_t GetCurrentSetPassCalls() const { return Device::Counters().setPassCalls; }
    int64_t GetCurrentTotalBatches() const { return Device::Counters().batches; }

    void StartRecording(RecordingSubject subject);
    void StopRecording();
    /// The recording is kept, so it can be sent again.
    void SendPerformanceStats();
    void ResetStats() { _stats = {}; }

private:
    /// The least, the greatest and the sum of one quantity's samples.
    template <class Value, class Sum>
    struct Series {
        Value min = std::numeric_limits<Value>::max();
        Value max = 0;
        Sum sum = 0;

        void Add(Sum sample);
        /// Minimum, maximum and average.
        std::tuple<Value, Value, Value> Summary(int count) const;
    };

    struct Stats {
        int frames = 0;
        Series<float, double> frameTime;
        Series<int, int64_t> gcMemory, systemMemory, setPassCalls, drawCalls, totalBatches;
    };

    void Created() override;
    void Update() override;
    void PauseChanged(bool isPaused) override;

    Task<> HandleChooseCharacterStart();
    void StopAndSend();
    void RefreshMemory();
    void UpdateStats();
    SendPerformanceStatsDto BuildReport() const;

    Stats _stats;
    bool _recording = false;
    RecordingSubject _recordingSubject{};
    double _startTime = 0;
    double _endTime = 0;
    float _batteryLevelStart = -1;
    BatteryStatus _batteryStatusStart{};
    std::optional<EnvironmentInfo> _environmentInfo;
    std::string _currentScene;

    int64_t _heapBytes = 0;
    int64_t _usedBytes = 0;
    int64_t _memoryReadInFrame = -1;
};

}  // namespace Velquor
