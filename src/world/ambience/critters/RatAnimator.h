#pragma once

#include "engine/animation/Animator.h"

namespace Velquor {

/// Sets the pace of a rat's animation by hand.
class RatAnimator : public Component {
public:
    void SetMoveSpeed(float speed) { anim->SetFloat("Speed", speed); }

private:
    void Describe(Fields& fields) override { VQ_REQUIRED(fields, anim); }

    Ref<Animator> anim;
};

}  // namespace Velquor
