/*
 * Adds up smoothed mouse movement and turns it into a pitch of the object and a turn of its
 * parent. It stays enabled only in an editor build whose game manager reports the 3D interface.
 */
#include "ui/common/placement/MouseCamLook.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "engine/input/Input.h"

namespace Velquor {

VQ_REGISTER(MouseCamLook);

void MouseCamLook::FirstFrame() {
    const Ref<GameManager> game = GameManager::Instance;
    if (!MultiplatformManager::IsEditor || !game || !game->MultiplatformManager->IsUse3dUi()) SetEnabled(false);
}

void MouseCamLook::Update() {
    const Vec2 delta = Vec2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")) * sensitivity * smoothing;
    // Smoothing is a divisor and must not be 0. At 2, each frame goes half the way to the new
    // movement.
    _smoothV = Lerp(_smoothV, delta, 1 / smoothing);
    _mouseLook += _smoothV;
    Self()->SetLocalRotation(AngleAxis(-_mouseLook.y, Axis::RIGHT));
    if (const Ref<Object> character = Self()->Parent())
        character->SetLocalRotation(AngleAxis(_mouseLook.x, character->Up()));
}

}  // namespace Velquor
