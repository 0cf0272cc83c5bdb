/*
 * Moves the learner's object and tells listeners before and after each move. On creation it makes
 * itself reachable through the GameManager, if there is one, and finds the two controllers below
 * it. Without a GameManager it sets up the platform itself in the first frame.
 */
#include "conversation/stage/PlayerController.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "ui/common/transitions/TeleportEffectController.h"
#include "world/camera/CameraMobileLookAtController.h"

namespace Velquor {

VQ_REGISTER(PlayerController);

void PlayerController::Created() {
    if (GameManager::Instance) GameManager::Instance->PlayerController = this;
    _teleportEffectController = FindInChildren<TeleportEffectController>();
    _cameraMobileLookAtController = FindInChildren<CameraMobileLookAtController>();
    if (!_teleportEffectController || !_cameraMobileLookAtController)
        throw std::runtime_error("PlayerController could not find required components");
}

void PlayerController::FirstFrame() {
    if (GameManager::Instance) return;
    // In a scene that is opened on its own, nobody else chooses the rig.
    MultiplatformManager::Init();
    MultiplatformManager::InitScene();
}

void PlayerController::SetPlayerPosition(Vec3 position, std::optional<Quat> rotation) {
    // Raised while the old pose is still in place. The second event waits until position and
    // rotation are both set, so its listeners never see half a move.
    OnPlayerPositionAboutToChange.Raise(Self());
    Self()->SetPosition(position);
    if (rotation) Self()->SetRotation(*rotation);
    OnPlayerPositionChanged.Raise(Self());
}

}  // namespace Velquor
