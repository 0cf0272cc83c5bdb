#include "support/app/IdleGameManager.h"

#include "app/GameManager.h"
#include "ui/common/transitions/TeleportEffectController.h"

namespace Velquor {

void StartIdleGameManager(ManualEngine& engine) {
    // A disabled game manager has no first frame, and so never enters a state by itself.
    Instantiate("app/GameManager")->Find<GameManager>()->SetEnabled(false);
    engine.RunFrames();
    const Task<> start = GameManager::Instance->InitializeManagers();
    if (!engine.RunUntil([&] { return start.IsDone(); })) throw std::runtime_error("The managers did not start");
    start.operator co_await().await_resume();
}

void LoadSceneUncovered(ManualEngine& engine, const std::string& scene) {
    Scenes::LoadNow(scene);
    engine.RunFrames();
    for (const Ref<TeleportEffectController>& teleport : Scenes::FindAll<TeleportEffectController>())
        teleport->HideFadeScreenInstant();
}

}  // namespace Velquor
