#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Animator;

/// Makes an idling body ask a silent question after a random pause, unless it is talking by then.
class QuestionPrompter : public Component {
public:
    /// Waits for the pause, then calls back with 0. It ends without the call when the component is disabled.
    Task<> ChangeIdle(std::function<void(int)> callback);

protected:
    QuestionPrompter(float shortestPause, float longestPause)
        : _shortestPause(shortestPause), _longestPause(longestPause) {}

    void AddPrompt(Ref<Animator> animator);
    void CancelPrompts() { _prompts.Restart(); }

private:
    void Disabled() override { CancelPrompts(); }

    float _shortestPause;
    float _longestPause;
    CancellationSource _prompts;
};

/// Keeps at most one prompt pending.
class IdleRoutine : public QuestionPrompter {
public:
    IdleRoutine() : QuestionPrompter(5, 12) {}

    void Routine(Ref<Animator> animator);
};

/// Every call adds a prompt.
class IdleRoutineOld : public QuestionPrompter {
public:
    IdleRoutineOld() : QuestionPrompter(20, 40) {}

    void Routine(Ref<Animator> animator) { AddPrompt(animator); }
};

}  // namespace Velquor
