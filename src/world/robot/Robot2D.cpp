/*
 * Runs two endless effects on a flat robot: a coroutine swaps open and closed eyes at random
 * intervals, and a looping tween bobs its object up and down.
 */
#include "world/robot/Robot2D.h"

#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(Robot2D);
VQ_REGISTER(RobotBlinkingAnimation2D);
VQ_REGISTER(RobotHoverAnimation);

void RobotBlinkingAnimation2D::Describe(Fields& fields) {
    VQ_REQUIRED(fields, eyesDefault, eyesClosed);
    VQ_FIELDS(fields, minTimeBetweenBlinks, maxTimeBetweenBlinks, minBlinkDuration, maxBlinkDuration);
}

Task<> RobotBlinkingAnimation2D::KeepBlinking() {
    while (true) {
        co_await Seconds(Random::Range(minTimeBetweenBlinks, maxTimeBetweenBlinks));
        SetEyesClosed(true);
        // Not awaited, so the next wait counts from the closing of the eyes. The longest blink
        // must stay shorter than the shortest wait, as 0.12 against 3 seconds does.
        After(Random::Range(minBlinkDuration, maxBlinkDuration), [this] { SetEyesClosed(false); });
    }
}

void RobotBlinkingAnimation2D::SetEyesClosed(bool closed) {
    eyesClosed->SetActive(closed);
    eyesDefault->SetActive(!closed);
}

void RobotHoverAnimation::FirstFrame() {
    Animate(Self(), Prop::LocalY, Self()->LocalY() - hoverDistance, hoverSpeed)
        .SetEase(animationEase)
        .SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

}  // namespace Velquor
