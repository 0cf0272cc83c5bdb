#pragma once

#include "app/GameManager.h"
#include "app/managers/LevelManager.h"
#include "services/audio/AudioManager.h"
#include "support/EngineTest.h"
#include "world/environment/DynamicEnvironmentController.h"

namespace Velquor {

/// The real game manager, of which only the audio manager is started.
class AudioFixture : public EngineTest {
protected:
    AudioFixture() {
        Instantiate("app/GameManager");
        GameManager::Instance->SetEnabled(false);
        audio = GameManager::Instance->AudioManager;
    }

    void Start() {
        audio->Init();
        Await(audio->WaitUntilAssetsLoaded());
    }

    /// Has the banks loaded as for a scene of that name.
    void EnterScene(const std::string& name) {
        LevelManager::OnSceneLoaded.Raise(name);
        Await(audio->WaitUntilAssetsLoaded());
    }

    Ref<AudioManager> audio;
};

}  // namespace Velquor
