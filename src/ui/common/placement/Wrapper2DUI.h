#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Deactivates its object unless the interface lies on the screen.
class Wrapper2DUI : public Component {
private:
    void Created() override;
};

}  // namespace Velquor
