/*
 * Polls a sound amplitude in each `LateUpdate`, maps it to a mouth opening and eases towards that,
 * opening faster than closing.
 */
#include "engine/animation/face/LipSync.h"

namespace Velquor {
namespace {

constexpr float OPENING_SECONDS = 0.03f;
constexpr float CLOSING_SECONDS = 0.05f;
/// Sound comes in blocks, so a frame without any does not yet mean silence.
constexpr float HOLD_SECONDS = 0.03f;
constexpr float SHUT = 0.005f;

}  // namespace

VQ_REGISTER(LipSync);

void LipSync::Describe(Fields& fields) {
    VQ_FIELDS(fields, shape, silence, loud);
}

void LipSync::Created() {
    _mouth = FaceShape(*Self(), shape);
}

void LipSync::SetAmplitudeSource(const Lifetime& owner, std::function<float()> source) {
    _sourceOwner = &owner;
    _source = std::move(source);
}

float LipSync::PollAmplitude() {
    const float polled = _sourceOwner && _source ? _source() : 0;
    _secondsWithoutSound = polled > 0 ? 0 : _secondsWithoutSound + Clock::DeltaTime();
    if (polled > 0) _amplitude = polled;
    // At 60 frames a second, one frame without sound (0.017 s) keeps the last amplitude, and a
    // second one (0.033 s) gives 0.
    return _secondsWithoutSound > HOLD_SECONDS ? 0 : _amplitude;
}

void LipSync::LateUpdate() {
    const float target = InverseLerp(silence, loud, PollAmplitude());
    const float seconds = target > _openness ? OPENING_SECONDS : CLOSING_SECONDS;
    _openness = Lerp(_openness, target, 1 - std::exp(-Clock::DeltaTime() / seconds));
    // The easing comes ever closer to 0 without quite arriving, so the last bit is cut off.
    if (target == 0 && _openness < SHUT) _openness = 0;
    _mouth.Set(_openness);
}

void LipSync::Disabled() {
    _openness = 0;
    // No `LateUpdate` closes the mouth while this is disabled.
    _mouth.Set(0);
}

}  // namespace Velquor
