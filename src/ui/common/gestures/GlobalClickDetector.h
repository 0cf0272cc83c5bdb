#pragma once

#include "engine/Engine.h"

namespace Velquor {

/// Reports the primary button with its screen position, after the controls under it have heard of it. A scene has one,
/// from the template ui/Banners.
class GlobalClickDetector : public Component {
public:
    static inline Event<Vec2> OnGlobalClick;
    static inline Event<Vec2> OnGlobalClickReleased;

private:
    void Update() override;
};

}  // namespace Velquor
