/*
 * Turns wind speed into an animation speed and disables the animator where the sway would be too
 * slow to notice. Wind and distance arrive separately, so both are stored and either change
 * re-evaluates the switch.
 */
#include "world/environment/nature/TreeWindAnimator.h"

#include "engine/animation/Animator.h"

namespace Velquor {
namespace {

constexpr float MIN_WIND_SPEED = 0;
constexpr float MAX_WIND_SPEED = 30;
constexpr float MIN_ANIMATION_SPEED = 0.8f;
constexpr float MAX_ANIMATION_SPEED = 10;
/// By distance level, from very far to close.
constexpr std::array<float, 4> SLOWEST_VISIBLE_SPEEDS = {4, 2, 1, 0};

}  // namespace

VQ_REGISTER(TreeWindAnimator);

void TreeWindAnimator::Describe(Fields& fields) {
    VQ_REQUIRED(fields, animator);
}

void TreeWindAnimator::AdjustToWindSpeed(double windSpeed) {
    const float strength = InverseLerp(MIN_WIND_SPEED, MAX_WIND_SPEED, static_cast<float>(windSpeed));
    // A wind of 15 gives strength 0.5 and speed 0.8 + 0.5 * 9.2 = 5.4.
    _currentAnimationSpeed = Lerp(MIN_ANIMATION_SPEED, MAX_ANIMATION_SPEED, strength);
    animator->SetFloat("AnimationSpeed", _currentAnimationSpeed);
    UpdateAnimator();
}

void TreeWindAnimator::OnLODChanged(bool isShown, DistanceLevel distanceLevel) {
    _isShown = isShown;
    _currentLODLevel = distanceLevel;
    UpdateAnimator();
}

void TreeWindAnimator::UpdateAnimator() {
    // At speed 3 a tree at the farthest level stands still, while one a level nearer sways.
    const float slowest = SLOWEST_VISIBLE_SPEEDS[static_cast<size_t>(_currentLODLevel)];
    animator->SetEnabled(_isShown && _currentAnimationSpeed >= slowest);
}

}  // namespace Velquor
