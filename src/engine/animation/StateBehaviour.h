#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Animator;

/// Runs with some states of the `Animator` on its own object or the nearest above it. A subclass with fields of its own
/// calls this `Describe` too.
class StateBehaviour : public Component {
protected:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, states); }

private:
    friend class Animator;

    /// Before the state's clip is picked.
    virtual void StateEntered(Animator& animator) {}
    /// In every frame of the state, the first included.
    virtual void StateUpdated(Animator& animator) {}
    virtual void StateExited(Animator& animator) {}

    std::vector<std::string> states;
};

}  // namespace Velquor
