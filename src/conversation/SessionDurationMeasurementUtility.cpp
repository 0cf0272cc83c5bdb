/*
 * Counts a session's time as a stored total plus the stretch now running. Pausing folds the
 * stretch into the total and saves it with the session's uuid, from which a later start can pick
 * it up. Finishing clears both the object and the saved value.
 */
#include "conversation/SessionDurationMeasurementUtility.h"

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"

namespace Velquor {

void SessionDurationMeasurementUtility::Start(std::string sessionUuid) {
    if (_isRunning) return;
    const auto [storedUuid, stored] = GameManager::Instance->PreferencesManager->GetSessionDurationUuidAndDuration();
    _sessionUuid = std::move(sessionUuid);
    // Time saved under another session's uuid is not carried over.
    _durationBeforePause = storedUuid == _sessionUuid ? stored : 0;
    _isRunning = true;
    _startedTime = Clock::RealTime();
}

void SessionDurationMeasurementUtility::Pause() {
    if (!_isRunning) return;
    // Must come before the flag is cleared, or the running stretch would be left out.
    _durationBeforePause = GetCurrentDuration();
    _isRunning = false;
    GameManager::Instance->PreferencesManager->SetSessionDurationUuidAndDuration(_sessionUuid, _durationBeforePause);
}

void SessionDurationMeasurementUtility::Resume() {
    if (_isRunning) return;
    if (_sessionUuid.empty()) {
        Log::Warning(
            "SessionDurationMeasurementUtility: SessionUuid is empty. Cannot resume session duration measurement.");
        return;
    }
    _isRunning = true;
    _startedTime = Clock::RealTime();
}

float SessionDurationMeasurementUtility::Finish() {
    // Read before the reset, which also empties the uuid, so that `Resume` refuses until the next
    // `Start`.
    const float duration = GetCurrentDuration();
    *this = {};
    GameManager::Instance->PreferencesManager->ClearSessionDuration();
    return duration;
}

float SessionDurationMeasurementUtility::GetCurrentDuration() const {
    return _durationBeforePause + (_isRunning ? static_cast<float>(Clock::RealTime() - _startedTime) : 0);
}

}  // namespace Velquor
