#pragma once

#include "engine/Engine.h"

namespace Velquor {

class CameraMobileLookAtController;
class TeleportEffectController;

/// The learner's place in a scene, at eye height, with the phone rig and the headset rig below it.
class PlayerController : public Component {
public:
    /// Both carry the player's object.
    Event<Ref<Object>> OnPlayerPositionAboutToChange;
    Event<Ref<Object>> OnPlayerPositionChanged;

    /// In the world. Without a rotation the present one stays.
    void SetPlayerPosition(Vec3 position, std::optional<Quat> rotation = std::nullopt);
    /// From a point on the ground to the player who stands there, in that point's frame.
    Vec3 GetPlayerGroundOffset() const { return {0, 1.6f, 0.2f}; }

    Ref<TeleportEffectController> GetTeleportEffectController() const { return _teleportEffectController; }
    Ref<CameraMobileLookAtController> GetCameraMobileLookAtController() const { return _cameraMobileLookAtController; }

private:
    void Created() override;
    void FirstFrame() override;

    Ref<TeleportEffectController> _teleportEffectController;
    Ref<CameraMobileLookAtController> _cameraMobileLookAtController;
};

}  // namespace Velquor
