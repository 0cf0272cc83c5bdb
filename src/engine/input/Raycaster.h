#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/flow/Ref.h"
#include "engine/math/Math.h"

namespace Velquor {

class Object;

VQ_ENUM(RaycasterKind, Canvas, Physics);

/// Where a pointer points. A mouse has a screen position, and a ray when there is a camera; a hand has only a ray.
struct PointerProbe {
    std::optional<Vec2> screenPosition;
    std::optional<Ray> ray;

    /// Through the main camera.
    static PointerProbe AtScreen(Vec2 position);
};

struct PointerHit {
    /// Stands for the distance of whatever lies on the screen itself, in front of the world.
    static constexpr float ON_SCREEN = -1;

    Ref<Object> object;
    int layer = 0;
    RaycasterKind kind = RaycasterKind::Canvas;
    /// Along the ray.
    float distance = ON_SCREEN;
    Vec3 worldPoint;
};

/// Offers targets to pointers. Define one at namespace scope in the module's .cpp. Its function appends what the probe
/// hits; hits at the same distance go topmost first.
struct Raycaster {
    using Function = std::function<void(const PointerProbe&, std::vector<PointerHit>&)>;

    explicit Raycaster(Function function);

    /// The hits of all raycasters, topmost first.
    static std::vector<PointerHit> CastAll(const PointerProbe& probe);
    static std::vector<PointerHit> CastAll(Vec2 screenPosition) {
        return CastAll(PointerProbe::AtScreen(screenPosition));
    }
};

}  // namespace Velquor
