#pragma once

// The authored parts of an `Animator`.

#include "engine/animation/PoseMixer.h"

namespace Velquor {

/// Authored as "Talking", "!Talking", "Speed>0.1", "Speed&lt;0.1" or "Wait=2".
struct AnimatorCondition {
    std::string parameter;
    char comparison = '=';
    float operand = 0;

    bool HoldsFor(float value) const;
};

void ReadField(AnimatorCondition& condition, const FieldSource& source);

struct AnimatorTransition {
    std::string to;
    /// All of these must hold.
    std::vector<AnimatorCondition> when;
    /// The normalised time that the state's clip must have reached.
    float exitTime = 0;
    /// Of the cross-fade, in seconds.
    float duration = 0.25f;

    void Describe(Fields& fields);
};

struct AnimatorState {
    std::string name;
    std::vector<ClipPtr> clips;
    /// The parameter whose rounded value picks among the clips.
    std::string variant;
    float speed = 1;
    /// A parameter that multiplies the speed once it is set.
    std::string speedParameter;
    bool loop = true;
    /// The first that is open is taken.
    std::vector<AnimatorTransition> transitions;

    void Describe(Fields& fields);
};

struct AnimatorLayer {
    BodyMask mask;
    float weight = 1;
    std::vector<AnimatorState> states;

    void Describe(Fields& fields);
    /// Throws `AssetError` for a layer without states, a state without clips or a transition to nowhere.
    void Check() const;
    const AnimatorState& StateNamed(std::string_view name) const;
};

}  // namespace Velquor
