#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Marks a canvas in the world. Pointers reach such a canvas through whichever camera is the main one, so all that is
/// left to do here is to insist on the canvas.
class AssignCameraUI : public Component {
private:
    void Created() override;
};

}  // namespace Velquor
