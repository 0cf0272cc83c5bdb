#pragma once

#include <string>

namespace Velquor {

/// Measures the learner's time in a session, in real time. A pause stores the total in the preferences, so that the
/// same session goes on counting after a restart of the app.
class SessionDurationMeasurementUtility {
public:
    void Start(std::string sessionUuid);
    void Pause();
    void Resume();
    /// The total in seconds. Forgets the session and what was stored.
    float Finish();
    float GetCurrentDuration() const;

private:
    bool _isRunning = false;
    std::string _sessionUuid;
    double _startedTime = 0;
    float _durationBeforePause = 0;
};

}  // namespace Velquor
