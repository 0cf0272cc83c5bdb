/*
 * Creates the game manager if there is none yet and covers the first scene with the fade screen,
 * until localization is initialized and the full loading screen and the interface can appear.
 */
#include "app/GameLoader.h"

#include "app/GameManager.h"
#include "services/localization/LocalizationManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {

VQ_REGISTER(GameLoader);

void GameLoader::Describe(Fields& fields) {
    VQ_REQUIRED(fields, gameManager, teleportEffectController, UIWrapper);
    fields.SetMissingText("GameLoader is missing required components");
}

void GameLoader::Created() {
    // The manager survives scene loads, so another visit to this scene finds the first one.
    if (!GameManager::Instance) Instantiate(gameManager);
    Listen(LocalizationManager::OnLocalizationInitialized, &GameLoader::ShowInterface);
}

void GameLoader::FirstFrame() {
    teleportEffectController->HideLoadingScreenUIInstant();
    teleportEffectController->ShowFadeScreenInstant();
}

Task<> GameLoader::ShowInterface() {
    co_await NextFrame();
    teleportEffectController->ShowLoadingScreenUIInstant(TeleportEffectController::LoadingUIType::Full);
    UIWrapper->SetActive(true);
}

}  // namespace Velquor
