/*
 * Holds a single request to the audio manager, so that one object can stop the sound both while
 * the request is pending and after it has produced its event.
 */
#include "world/ambience/AmbientSound.h"

#include "app/GameManager.h"
#include "app/managers/LevelManager.h"
#include "services/audio/AudioEvent.h"

namespace Velquor {

void AmbientSound::Play(const SoundEventReference& event, Ref<Object> origin, bool attached) {
    constexpr auto TYPE = AudioManager::AudioType::Ambience;
    const Ref<AudioManager> audio = GameManager::Instance->AudioManager;
    const auto& environment = GameManager::Instance->LevelManager->LatestEnvironmentInfo;
    // Stopped before `_start` is overwritten, as the old request can't be reached through this
    // object afterwards.
    _start.Stop();
    _isStopped = false;
    _start = attached ? audio->PlayManagedAttached(event, origin, environment, TYPE)
                      : audio->PlayManaged(event, origin->Position(), environment, TYPE);
}

void AmbientSound::Stop() {
    _isStopped = true;
    _start.Stop();
    if (const auto event = Current()) event->Stop();
}

bool AmbientSound::IsPlaying() const {
    const auto event = Current();
    return event && event->IsPlaying();
}

std::shared_ptr<AudioEvent> AmbientSound::Current() const {
    // A task in a status other than Completed gives null, so callers test the pointer before use.
    return _start.State() && _start.Status() == TaskStatus::Completed ? _start.Result() : nullptr;
}

}  // namespace Velquor
