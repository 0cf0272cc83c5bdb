#include "ui/common/placement/Wrapper3DUI.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"

namespace Velquor {

VQ_REGISTER(Wrapper3DUI);

void Wrapper3DUI::Created() {
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->MultiplatformManager && !game->MultiplatformManager->IsUse3dUi()) Self()->SetActive(false);
}

}  // namespace Velquor
