#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Asks a headset for sharper pictures than its default.
class VRRenderScale : public Component {
private:
    void FirstFrame() override;
};

}  // namespace Velquor
