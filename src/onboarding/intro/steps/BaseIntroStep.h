#pragma once

#include "engine/Engine.h"

namespace Velquor {

class IntroController;

/// One line or one question of the robot's talk. It ends itself, and then asks its controller for the next step.
/// The controller holds it, so whatever it listens to or waits for ends with the robot.
class BaseIntroStep : public Owner {
public:
    explicit BaseIntroStep(Ref<IntroController> controller) : _controller(controller) {}

    virtual void BeginStep() = 0;
    /// The continue button was pressed.
    virtual void HandleSkip() {}
    virtual void HandleClickAnywhere() {}

protected:
    void EndStep();

    const Ref<IntroController> _controller;
};

}  // namespace Velquor
