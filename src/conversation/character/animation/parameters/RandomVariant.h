#pragma once

// State behaviours that keep repeated idles, talks and questions from looking alike. The names of those with fixed
// parameters and ranges end in "Old".

#include "engine/animation/StateBehaviour.h"

namespace Velquor {

/// When its state is left, it draws the clip variant and the speed for the next pass.
class RandomVariant : public StateBehaviour {
protected:
    struct Draw {
        std::string paramName;
        std::string speedName;
        float pMin = 0;
        float pMax = 0;
        float sMin = 0;
        float sMax = 0;
        bool isWholeNumber = false;
    };

    explicit RandomVariant(Draw draw) : _draw(std::move(draw)) {}

    /// For the behaviours whose draw is authored.
    void DescribeDraw(Fields& fields);

private:
    void StateExited(Animator& animator) override;

    Draw _draw;
};

/// Entering its state also starts the `IdleRoutine` beside the animator.
class RandomIdle1 : public RandomVariant {
public:
    RandomIdle1() : RandomVariant({.isWholeNumber = true}) {}

private:
    void Describe(Fields& fields) override { DescribeDraw(fields); }
    void StateEntered(Animator& animator) override;
};

class RandomTalk1 : public RandomVariant {
public:
    RandomTalk1() : RandomVariant({}) {}

private:
    void Describe(Fields& fields) override { DescribeDraw(fields); }
};

/// Entering its state also starts the `IdleRoutineOld` beside the animator.
class RandomIdleOld : public RandomVariant {
protected:
    RandomIdleOld(const char* variant, const char* speed) : RandomVariant({variant, speed, 0, 11, 0.5f, 1.5f, true}) {}

private:
    void StateEntered(Animator& animator) override;
};

struct RandomIdle1Old : RandomIdleOld {
    RandomIdle1Old() : RandomIdleOld("Idle1", "IdleSpeed1") {}
};

struct RandomIdle2Old : RandomIdleOld {
    RandomIdle2Old() : RandomIdleOld("Idle2", "IdleSpeed2") {}
};

struct RandomQuestion1Old : RandomVariant {
    RandomQuestion1Old() : RandomVariant({"Question1", "QuestionSpeed1", 0, 7, 1, 1.6f}) {}
};

struct RandomQuestion2Old : RandomVariant {
    RandomQuestion2Old() : RandomVariant({"Question2", "QuestionSpeed2", 0, 7, 1, 1.6f}) {}
};

struct RandomTalk1Old : RandomVariant {
    RandomTalk1Old() : RandomVariant({"Talk1", "TalkSpeed1", 0, 31, 1, 1.6f}) {}
};

struct RandomTalk2Old : RandomVariant {
    RandomTalk2Old() : RandomVariant({"Talk2", "TalkSpeed2", 0, 31, 1, 1.6f}) {}
};

}  // namespace Velquor
