/*
 * Carries the summary of a recording: where in the game it took place, the battery at both ends,
 * and a minimum, maximum and average for each sampled measure. The structs do no arithmetic, so
 * the sender has to fill in figures that agree with each other. The reply is empty.
 */
#pragma once

#include "records/city/Climate.h"

namespace VelquorShared {

/// One recorded stretch of play, sampled once a frame. Frame times are in milliseconds and memory is in MiB.
struct SendPerformanceStatsDto {
    std::string GameState;
    std::string Level;
    std::string City;
    float DayProgress = 0;
    // Qualified because the member hides the type of the same name.
    VelquorShared::WeatherCondition WeatherCondition{};
    int TargetFrameRate = 0;
    // With `RecordedSeconds` it gives the mean frame rate: 1800 frames in 60 seconds is 30 per
    // second. Both start at 0, so check the seconds before dividing.
    float RecordedFrames = 0;
    float RecordedSeconds = 0;
    float BatteryLevelStart = 0;
    float BatteryLevelEnd = 0;
    std::string BatteryStatusStart;
    std::string BatteryStatusEnd;
    /// The end level minus the start level, so a drain is negative.
    float BatteryDrainedTotal = 0;
    // Taken as the total over `RecordedSeconds`, levels of 0.80 and 0.74 across 60 seconds give
    // -0.06 in all and -0.001 per second.
    float BatteryDrainedPerSecond = 0;
    // A running minimum must be seeded from the first sample, because one that starts from this 0
    // would stay there.
    float MinFrameTime = 0;
    float MaxFrameTime = 0;
    float AverageFrameTime = 0;
    // From here on the figures are whole numbers, so an average of 10 and 13 cannot be held as
    // 11.5.
    int MinGcMemory = 0;
    int MaxGcMemory = 0;
    int AverageGcMemory = 0;
    int MinSystemMemory = 0;
    int MaxSystemMemory = 0;
    int AverageSystemMemory = 0;
    int MinSetPassCalls = 0;
    int MaxSetPassCalls = 0;
    int AverageSetPassCalls = 0;
    int MinDrawCalls = 0;
    int MaxDrawCalls = 0;
    int AverageDrawCalls = 0;
    int MinTotalBatches = 0;
    int MaxTotalBatches = 0;
    int AverageTotalBatches = 0;

    VQ_MEMBERS(GameState, Level, City, DayProgress, WeatherCondition, TargetFrameRate, RecordedFrames, RecordedSeconds,
               BatteryLevelStart, BatteryLevelEnd, BatteryStatusStart, BatteryStatusEnd, BatteryDrainedTotal,
               BatteryDrainedPerSecond, MinFrameTime, MaxFrameTime, AverageFrameTime, MinGcMemory, MaxGcMemory,
               AverageGcMemory, MinSystemMemory, MaxSystemMemory, AverageSystemMemory, MinSetPassCalls, MaxSetPassCalls,
               AverageSetPassCalls, MinDrawCalls, MaxDrawCalls, AverageDrawCalls, MinTotalBatches, MaxTotalBatches,
               AverageTotalBatches);
};

struct SendPerformanceStatsResponseDto {
    VQ_MEMBERS();
};

}  // namespace VelquorShared
