#pragma once

namespace Velquor {

/// Measures how long the learner takes to answer, in real time.
class FluencyMeasurementUtility {
public:
    /// Changes nothing while it runs, and goes on after a pause.
    void StartWaitingForResponse();
    void PauseWaitingForResponse();
    /// The seconds measured. Starts over.
    float FinishWaitingForResponse();

private:
    bool _isWaitingForResponse = false;
    double _waitingForResponseStartTime = 0;
    double _waitingForResponseTimeBeforePause = 0;
};

}  // namespace Velquor
