/*
 * Waits for a random pause, then fires the question trigger on an `Animator`; one cancellation
 * source per component ends the waits still pending.
 */
#include "conversation/character/animation/parameters/IdleRoutine.h"

#include "conversation/character/animation/parameters/CharacterAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace Velquor {

VQ_REGISTER(IdleRoutine);
VQ_REGISTER(IdleRoutineOld);

Task<> QuestionPrompter::ChangeIdle(std::function<void(int)> callback) {
    co_await Seconds(Random::Range(_shortestPause, _longestPause), _prompts.Token());
    callback(0);
}

void QuestionPrompter::AddPrompt(Ref<Animator> animator) {
    ChangeIdle([animator](int) {
        // Tested after the pause, since by then the animator may be gone or the body talking.
        if (!animator || animator->Bool(CharacterAnimator::ANIM_PARAM_TALKING)) return;
        animator->SetTrigger(CharacterAnimator::ANIM_PARAM_QUESTION_ON);
    });
}

void IdleRoutine::Routine(Ref<Animator> animator) {
    CancelPrompts();
    AddPrompt(animator);
}

}  // namespace Velquor
