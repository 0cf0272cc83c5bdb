/*
 * Runs one timer through the pause, below 0, and then through the blink.
 */
#include "engine/animation/face/Blinker.h"

#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr float SHUT_AT = 0.06f;
constexpr float OPENING_AT = 0.1f;
constexpr float OPEN_AT = 0.22f;

}  // namespace

VQ_REGISTER(Blinker);

void Blinker::Describe(Fields& fields) {
    VQ_FIELDS(fields, shape, minPause, maxPause);
}

void Blinker::Created() {
    _lids = FaceShape(*Self(), shape);
}

void Blinker::ScheduleBlink() {
    _secondsIntoBlink = -Random::Range(minPause, maxPause);
}

void Blinker::LateUpdate() {
    _secondsIntoBlink += Clock::DeltaTime();
    if (_secondsIntoBlink < 0) return;
    // Counts on both ramps staying within 0..1: at 0.16 s they are 1 and 0.5, so the lids are half
    // shut.
    _lids.Set(InverseLerp(0, SHUT_AT, _secondsIntoBlink) - InverseLerp(OPENING_AT, OPEN_AT, _secondsIntoBlink));
    // Comes after `Set`, which has just opened the lids fully; during the pause nothing sets them.
    if (_secondsIntoBlink >= OPEN_AT) ScheduleBlink();
}

}  // namespace Velquor
