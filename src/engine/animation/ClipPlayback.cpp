/*
 * Converts between seconds and fractions of a clip, and finds the events that a step in time has
 * passed.
 */
#include "engine/animation/ClipPlayback.h"

namespace Velquor {

float ClipPlayback::NormalizedTime() const {
    return _clip->Length() > 0 ? time / _clip->Length() : 1;
}

void ClipPlayback::SetDuration(float seconds) {
    if (seconds > 0) speed = _clip->Length() / seconds;
}

float ClipPlayback::PoseTime() const {
    return loop && _clip->Length() > 0 ? Repeat(time, _clip->Length()) : time;
}

void ClipPlayback::RaiseEventsSince(float normalizedTime) {
    const float now = NormalizedTime();
    for (auto& [fraction, event] : _events) {
        // The first time at or after the start of the step: from 1.7, fraction 0.75 is due at
        // 1.75. An event exactly at `now` waits for the next step.
        const float due = loop ? fraction + std::ceil(normalizedTime - fraction) : fraction;
        if (normalizedTime <= due && due < now) event.Raise();
    }
}

}  // namespace Velquor
