/*
 * Adds up stretches of waiting: a start notes the time, a pause adds the stretch to a total, and
 * finishing hands the total out and resets it.
 */
#include "conversation/FluencyMeasurementUtility.h"

#include <utility>

#include "engine/flow/Clock.h"

namespace Velquor {

void FluencyMeasurementUtility::StartWaitingForResponse() {
    if (_isWaitingForResponse) return;
    _isWaitingForResponse = true;
    _waitingForResponseStartTime = Clock::RealTime();
}

void FluencyMeasurementUtility::PauseWaitingForResponse() {
    if (!_isWaitingForResponse) return;
    _isWaitingForResponse = false;
    // Stretches of 2 s and 3 s add up to 5 s.
    _waitingForResponseTimeBeforePause += Clock::RealTime() - _waitingForResponseStartTime;
}

float FluencyMeasurementUtility::FinishWaitingForResponse() {
    PauseWaitingForResponse();
    return static_cast<float>(std::exchange(_waitingForResponseTimeBeforePause, 0));
}

}  // namespace Velquor
