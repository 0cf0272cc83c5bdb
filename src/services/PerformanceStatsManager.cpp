/*
 * Samples frame time, memory and rendering counters on each update while a recording runs, and
 * condenses them into a report for the backend. Session events drive it: the start of a phase
 * clears the old figures, and its end stops the sampling and sends the result. Each quantity keeps
 * only a minimum, a maximum and a sum, so a long conversation takes no more memory than a short
 * one. Environment and scene come from separate events and carry over from one recording to the
 * next.
 */
#include "services/PerformanceStatsManager.h"

#include "app/managers/LevelManager.h"
#include "backend/NetworkManager.h"
#include "conversation/session/SessionState.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {
namespace {

constexpr int64_t BYTES_PER_MEGABYTE = 1 << 20;
// For example, 16,600,000 nanoseconds become 16.6 milliseconds.
constexpr float MILLISECONDS_PER_NANOSECOND = 1e-6f;
/// Placing the characters is not part of choosing one.
constexpr float CHARACTER_SELECTION_DELAY = 1;

}  // namespace

VQ_REGISTER(PerformanceStatsManager);

template <class Value, class Sum>
void PerformanceStatsManager::Series<Value, Sum>::Add(Sum sample) {
    // The minimum starts at the type's greatest value and the maximum at 0, so the first sample
    // sets the minimum, and samples are expected not to be negative. The sum has a wider type: at
    // 2,000 megabytes a frame, an `int` would overflow after about a million frames.
    min = std::min(min, static_cast<Value>(sample));
    max = std::max(max, static_cast<Value>(sample));
    sum += sample;
}

template <class Value, class Sum>
std::tuple<Value, Value, Value> PerformanceStatsManager::Series<Value, Sum>::Summary(int count) const {
    // The count must not be 0, which `SendPerformanceStats` checks beforehand. Whole-number series
    // drop the fraction: samples of 2 and 3 average to 2.
    return {min, max, static_cast<Value>(sum / count)};
}

void PerformanceStatsManager::Created() {
    Listen(SessionState::OnChooseCharactersStart, &PerformanceStatsManager::HandleChooseCharacterStart);
    Listen(SessionState::OnFinishChooseMission, &PerformanceStatsManager::StopAndSend);
    Listen(SessionState::OnStartConversation, [this] { StartRecording(RecordingSubject::Conversation); });
    Listen(SessionState::OnFinishedConversation, &PerformanceStatsManager::StopAndSend);
    Listen(SessionState::OnSessionEnded, &PerformanceStatsManager::StopAndSend);
    Listen(DynamicEnvironmentController::OnInitialized,
           [this](const EnvironmentInfo& info) { _environmentInfo = info; });
    Listen(LevelManager::OnSceneLoaded, [this](const std::string& sceneName) { _currentScene = sceneName; });
}

void PerformanceStatsManager::Update() {
    if (_recording) UpdateStats();
}

void PerformanceStatsManager::PauseChanged(bool isPaused) {
    // Ends the sampling without sending. The frames gathered so far stay in `_stats`, and coming
    // back from the pause does not restart it.
    if (isPaused && _recording) StopRecording();
}

float PerformanceStatsManager::GetCurrentFrameTime() const {
    return static_cast<float>(Device::Counters().mainThreadNanoseconds) * MILLISECONDS_PER_NANOSECOND;
}

int64_t PerformanceStatsManager::GetCurrentGcMemory() {
    RefreshMemory();
    // Whole-number division rounds down, so one and a half megabytes count as 1.
    return _heapBytes / BYTES_PER_MEGABYTE;
}

int64_t PerformanceStatsManager::GetCurrentSystemMemory() {
    RefreshMemory();
    return _usedBytes / BYTES_PER_MEGABYTE;
}

/// Once a frame, for the recording and the frame-rate display alike.
void PerformanceStatsManager::RefreshMemory() {
    // The exchange stores the current frame and returns the one of the last reading; when they are
    // equal, the values are fresh. In `UpdateStats` the heap getter therefore does the reading and
    // the getter for system memory reuses it.
    if (std::exchange(_memoryReadInFrame, Clock::Frame()) == Clock::Frame()) return;
    _heapBytes = Device::HeapBytes();
    _usedBytes = Device::UsedMemoryBytes();
}

Task<> PerformanceStatsManager::HandleChooseCharacterStart() {
    co_await Seconds(CHARACTER_SELECTION_DELAY);
    StartRecording(RecordingSubject::CharacterSelection);
}

void PerformanceStatsManager::StartRecording(RecordingSubject subject) {
    ResetStats();
    _recording = true;
    _recordingSubject = subject;
    // Equal times mean a length of zero, so a recording that is sent before it was stopped is
    // turned away.
    _startTime = _endTime = Clock::Time();
    _batteryLevelStart = Device::BatteryLevel();
    _batteryStatusStart = Device::GetBatteryStatus();
}

void PerformanceStatsManager::StopRecording() {
    _recording = false;
    _endTime = Clock::Time();
}

void PerformanceStatsManager::StopAndSend() {
    StopRecording();
    SendPerformanceStats();
}

void PerformanceStatsManager::UpdateStats() {
    _stats.frameTime.Add(GetCurrentFrameTime());
    _stats.gcMemory.Add(GetCurrentGcMemory());
    _stats.systemMemory.Add(GetCurrentSystemMemory());
    _stats.setPassCalls.Add(GetCurrentSetPassCalls());
    _stats.drawCalls.Add(GetCurrentDrawCalls());
    _stats.totalBatches.Add(GetCurrentTotalBatches());
    // This one count divides the sums of all series, so each of them must get exactly one sample
    // for every step.
    ++_stats.frames;
}

void PerformanceStatsManager::SendPerformanceStats() {
    // The three checks protect `BuildReport`: the averages divide by the frames, the battery drain
    // divides by the seconds, and the city and weather are read from the optional environment.
    if (_stats.frames == 0) return Log::Warning("Recorded 0 frames");
    if (_endTime == _startTime) return Log::Warning("Recorded 0 seconds");
    if (!_environmentInfo) return Log::Warning("EnvironmentInfo is null");
    Require<NetworkManager>()->SendPerformanceStats(BuildReport()).Start();
}

SendPerformanceStatsDto PerformanceStatsManager::BuildReport() const {
    const int frames = _stats.frames;
    // Subtracted as doubles and narrowed afterwards, so a short span stays exact even when the
    // clock has run for long.
    const auto seconds = static_cast<float>(_endTime - _startTime);
    // Read once, so the end level, the total drain and the drain per second agree with each other.
    const float batteryLevel = Device::BatteryLevel();
    SendPerformanceStatsDto report{.GameState = EnumName(_recordingSubject),
                                   .Level = _currentScene,
                                   .City = _environmentInfo->cityInfo.Name,
                                   .DayProgress = _environmentInfo->dayProgress,
                                   .WeatherCondition = _environmentInfo->weatherInfo.Condition,
                                   .TargetFrameRate = Device::TargetFrameRate(),
                                   .RecordedFrames = static_cast<float>(frames),
                                   .RecordedSeconds = seconds,
                                   .BatteryLevelStart = _batteryLevelStart,
                                   .BatteryLevelEnd = batteryLevel,
                                   .BatteryStatusStart = EnumName(_batteryStatusStart),
                                   .BatteryStatusEnd = EnumName(Device::GetBatteryStatus()),
                                   .BatteryDrainedTotal = batteryLevel - _batteryLevelStart,
                                   .BatteryDrainedPerSecond = (batteryLevel - _batteryLevelStart) / seconds};
    // The targets must follow the order of `Summary`: minimum, maximum, average. The three values
    // share a type, so a swap would compile unnoticed.
    std::tie(report.MinFrameTime, report.MaxFrameTime, report.AverageFrameTime) = _stats.frameTime.Summary(frames);
    std::tie(report.MinGcMemory, report.MaxGcMemory, report.AverageGcMemory) = _stats.gcMemory.Summary(frames);
    std::tie(report.MinSystemMemory, report.MaxSystemMemory, report.AverageSystemMemory) =
        _stats.systemMemory.Summary(frames);
    std::tie(report.MinSetPassCalls, report.MaxSetPassCalls, report.AverageSetPassCalls) =
        _stats.setPassCalls.Summary(frames);
    std::tie(report.MinDrawCalls, report.MaxDrawCalls, report.AverageDrawCalls) = _stats.drawCalls.Summary(frames);
    std::tie(report.MinTotalBatches, report.MaxTotalBatches, report.AverageTotalBatches) =
        _stats.totalBatches.Summary(frames);
    return report;
}

}  // namespace Velquor
