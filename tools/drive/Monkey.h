#pragma once

#include <random>

#include "support/Hand.h"

namespace Velquor {

/// Plays seeded random input into the app: taps on controls and anywhere, drags, long presses, the wheel, typing, keys,
/// focus changes, minimising and window sizes. The same seed gives the same run. Each action is logged, so that a
/// verbose run shows the way to a fault.
class Monkey {
public:
    Monkey(ManualEngine& engine, uint32_t seed) : _engine(engine), _random(seed) {}

    /// Plays until this much game time has passed, and leaves the pointer up, the keys up, the window focused and
    /// the screen at the size that it had.
    void Play(double seconds);

private:
    void Act();
    void TapControl();
    void TapAnywhere();
    void DragAnywhere();
    void PressLong();
    void Wheel();
    void Type();
    void Key();
    void Wait();
    void ToggleFocus();
    void Minimise();
    void Resize();

    int Below(int count);
    float Between(float low, float high);
    Vec2 AnyPoint();
    template <class List>
    const auto& Pick(const List& list) {
        return list[Below(static_cast<int>(std::size(list)))];
    }

    ManualEngine& _engine;
    Hand _hand{_engine};
    std::mt19937 _random;
};

}  // namespace Velquor
