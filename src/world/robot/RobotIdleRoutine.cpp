/*
 * Switches an animator between idle variants at random intervals, in an endless coroutine that
 * starts once `Created` has found the animator.
 */
#include "world/robot/RobotIdleRoutine.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Velquor {
namespace {

constexpr int IDLE_VARIANTS = 2;
constexpr float SHORTEST_SPELL = 2;
constexpr float LONGEST_SPELL = 6;

}  // namespace

VQ_REGISTER(RobotIdleRoutine);

void RobotIdleRoutine::Created() {
    _animator = Find<Animator>();
    if (!_animator) throw std::runtime_error("RobotIdleRoutine is missing required components");
}

Task<> RobotIdleRoutine::Vary() {
    while (true) {
        // The upper bound is exclusive, so this gives 0 or 1, possibly the same as before.
        _animator->SetInteger("Float", Random::Range(0, IDLE_VARIANTS));
        co_await Seconds(Random::Range(SHORTEST_SPELL, LONGEST_SPELL));
    }
}

}  // namespace Velquor
