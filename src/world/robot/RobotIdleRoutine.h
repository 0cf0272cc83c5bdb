#pragma once

#include "engine/Engine.h"

namespace Velquor {

class Animator;

/// Now and then picks another way of hovering, for the animator on its object.
class RobotIdleRoutine : public Component {
private:
    void Created() override;
    void FirstFrame() override { Vary(); }

    Task<> Vary();

    Ref<Animator> _animator;
};

}  // namespace Velquor
