/*
 * Loads the globe's scene if it is not active, hides and reveals it with the player's teleport
 * effect, and starts the menu music. It keeps no state of its own and asks the managers each time.
 */
#include "cityhome/globe/SpaceScene.h"

#include "app/GameManager.h"
#include "app/managers/ErrorManager.h"
#include "app/managers/LevelManager.h"
#include "conversation/stage/PlayerController.h"
#include "services/audio/AudioManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {
namespace {

TeleportEffectController& Teleport() {
    return *GameManager::Instance->PlayerController->GetTeleportEffectController();
}

}  // namespace

Task<bool> SpaceScene::LoadIfNeeded(std::string stateName) {
    const Ref<GameManager> game = GameManager::Instance;
    if (game->LevelManager->IsSpaceSceneActive()) {
        // The cover is still up when a departure to a city has failed and its state is entered
        // again.
        if (Teleport().IsActive()) Uncover();
        co_return true;
    }
    if ((co_await game->LevelManager->LoadSpaceScene()).Success) co_return true;
    Log::Error("{}: Failed to load scene.", stateName);
    game->ErrorManager->ThrowNewError({}, "Failed to load scene. Try restarting the app.");
    co_return false;
}

Task<> SpaceScene::CoverWhileSettling() {
    Teleport().ShowFadeScreenInstant();
    Teleport().ShowLoadingScreenUIInstant();
    // This is a plain function that returns the wait, so the cover is up before the caller first
    // suspends.
    return Frames(SETTLING_FRAMES);
}

void SpaceScene::Cover() {
    Teleport().PlayTeleportOutEffect();
}

void SpaceScene::Uncover() {
    Teleport().PlayTeleportInEffect();
}

void SpaceScene::PlayMusic() {
    const Ref<AudioManager> audio = GameManager::Instance->AudioManager;
    // Entering again must not start the music over.
    if (!audio->IsPlayingMenuMusic()) audio->PlayMenuMusic();
}

}  // namespace Velquor
