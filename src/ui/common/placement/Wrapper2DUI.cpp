/*
 * Decides once, at creation, whether the object is active, and keeps it active when there is no
 * game or platform manager to ask.
 */
#include "ui/common/placement/Wrapper2DUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"

namespace Velquor {

VQ_REGISTER(Wrapper2DUI);

void Wrapper2DUI::Created() {
    const Ref<GameManager> game = GameManager::Instance;
    const bool isUsed = !game || !game->MultiplatformManager || game->MultiplatformManager->IsUse2dUi();
    (content ? content : Self())->SetActive(isUsed);
}

}  // namespace Velquor
