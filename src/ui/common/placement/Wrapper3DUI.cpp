/*
 * Switches `content`, or the object itself when that is empty, once at creation; without a game or
 * platform manager it is switched on.
 */
#include "ui/common/placement/Wrapper3DUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"

namespace Velquor {

VQ_REGISTER(Wrapper3DUI);

void Wrapper3DUI::Created() {
    const Ref<GameManager> game = GameManager::Instance;
    const bool isUsed = !game || !game->MultiplatformManager || game->MultiplatformManager->IsUse3dUi();
    (content ? content : Self())->SetActive(isUsed);
}

}  // namespace Velquor
