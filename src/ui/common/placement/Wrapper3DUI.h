#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Deactivates its object unless the interface lies in the world, as a headset's does.
class Wrapper3DUI : public Component {
private:
    void Created() override;
};

}  // namespace Velquor
