// The half of AudioManager that sets the mix: mix states, volume controls and the learner's settings.

#include "app/GameManager.h"
#include "app/managers/PreferencesManager.h"
#include "cityhome/CityHomeState.h"
#include "cityhome/globe/SelectCityState.h"
#include "conversation/session/SessionState.h"
#include "conversation/session/SessionSummaryState.h"
#include "conversation/stage/Spot.h"
#include "conversation/stage/View.h"
#include "onboarding/FirstStartState.h"
#include "services/audio/AudioManager.h"

namespace Velquor {

// One row per setting, which lets a single set of methods serve music, effects and ambience. It
// holds member pointers and not values, so the constants can exist before any manager does, and
// paths and defaults are read from the object at the time of use.
struct AudioManager::Setting {
    const char* key;
    std::string AudioManager::* vcaPath;
    float AudioManager::* defaultVolume;
    // The four preference methods must all belong to the same setting; mixing them up would
    // compile, as their signatures match across settings.
    bool (PreferencesManager::*isEnabled)() const;
    void (PreferencesManager::*setEnabled)(bool);
    float (PreferencesManager::*volume)() const;
    void (PreferencesManager::*setVolume)(float);
};

const AudioManager::Setting AudioManager::MUSIC = {
    SETTING_TYPE_MUSIC,
    &AudioManager::vcaMusic,
    &AudioManager::defaultSoundMusicVolume,
    &PreferencesManager::GetAudioMusicEnabled,
    &PreferencesManager::SetAudioMusicEnabled,
    &PreferencesManager::GetAudioMusicVolume,
    &PreferencesManager::SetAudioMusicVolume,
};

const AudioManager::Setting AudioManager::SFX = {
    SETTING_TYPE_SFX,
    &AudioManager::vcaSFX,
    &AudioManager::defaultSoundSFXVolume,
    &PreferencesManager::GetAudioSoundSfxEnabled,
    &PreferencesManager::SetAudioSoundSfxEnabled,
    &PreferencesManager::GetAudioSoundSfxVolume,
    &PreferencesManager::SetAudioSoundSfxVolume,
};

const AudioManager::Setting AudioManager::AMBIENCE = {
    SETTING_TYPE_AMBIENCE,
    &AudioManager::vcaAmbience,
    &AudioManager::defaultSoundAmbienceVolume,
    &PreferencesManager::GetAudioAmbienceEnabled,
    &PreferencesManager::SetAudioAmbienceEnabled,
    &PreferencesManager::GetAudioAmbienceVolume,
    &PreferencesManager::SetAudioAmbienceVolume,
};

void AudioManager::ListenForStages() {
    const auto goOutdoors = [this] { SetPlayerEnvironment(EnvironmentType::Outdoor); };
    // Generic because spots and views may be different types. The decltype finds the Environment
    // enum of whichever one arrives, and any value other than Indoor counts as outdoors.
    const auto followStage = [this](const auto& stage) {
        const bool isIndoor = stage->Environment == decltype(stage->Environment)::Indoor;
        SetPlayerEnvironment(isIndoor ? EnvironmentType::Indoor : EnvironmentType::Outdoor);
    };
    Listen(FirstStartState::OnInitialSceneLoaded, goOutdoors);
    Listen(SelectCityState::OnInitialSceneLoaded, goOutdoors);
    Listen(CityHomeState::OnCityHomeSceneLoaded, [this] { SetPlayerEnvironment(EnvironmentType::Indoor); });
    Listen(SessionState::OnSpotChosen, followStage);
    Listen(SessionState::OnViewChosen, followStage);
    Listen(SessionSummaryState::OnViewChoosen, followStage);
}

/// Returns whether that changed anything. A state that is fading out counts as off, so it can be switched on again.
bool AudioManager::SetMixState(const SoundEventReference& mixState, bool active) {
    if (!_isInitialized) return false;
    RequireReference(mixState);
    // Made only once the master banks are in, and kept, so later switches act on the same
    // instance.
    if (!_mixStates.contains(mixState)) _mixStates.emplace(mixState, SoundBanks::Create(mixState));

    SoundInstance& instance = *_mixStates.at(mixState);
    // Switching off a state that is already fading also ends here, since false equals false, so it
    // is not stopped twice.
    if (active == (instance.State() == SoundState::Playing)) return false;
    if (active) {
        instance.Start();
    } else {
        instance.Stop();
    }
    return true;
}

void AudioManager::SetSpeechSynthesizerActive(const std::string& synthesizerId, bool active) {
    if (active) {
        _activeSpeechSynthesizers.insert(synthesizerId);
    } else {
        _activeSpeechSynthesizers.erase(synthesizerId);
    }
    // With A and B active, removing A leaves B and the state stays on; removing B empties the set
    // and switches it off. Removing an unknown id changes nothing.
    SetMixState(synthesizedVoiceSpeaking, !_activeSpeechSynthesizers.empty());
}

void AudioManager::SetPlayerTeleporting(bool active) {
    if (SetMixState(playerTeleporting, active))
        Log::Info("AudioManager: teleporting {}", active ? "started" : "stopped");
}

bool AudioManager::HasSessionOverlay() const {
    const auto overlay = _mixStates.find(sessionHasOverlay);
    // A state that was never switched on has no entry and reads as off. The test is against
    // Stopped, whereas SetMixState tests for Playing, so a fading overlay is still reported here.
    return overlay != _mixStates.end() && overlay->second->State() != SoundState::Stopped;
}

void AudioManager::SetPlayerEnvironment(EnvironmentType environment) {
    // Returning early leaves _currentEnvironment as it was, so a call that came before the master
    // banks does not block the same request later.
    if (!_isInitialized || environment == _currentEnvironment) return;
    // Both are checked before either is touched, so a missing one cannot leave the mix half
    // switched.
    RequireReference(playerIndoors);
    RequireReference(playerOutdoors);
    const bool isIndoor = environment == EnvironmentType::Indoor;
    SetMixState(isIndoor ? playerOutdoors : playerIndoors, false);
    if (SetMixState(isIndoor ? playerIndoors : playerOutdoors, true)) {
        Log::Info("AudioManager: switching to {}", isIndoor ? "indoors" : "outdoors");
    }
    // Recorded last: if a step above throws, the old value stands and the same request can be
    // tried again.
    _currentEnvironment = environment;
}

void AudioManager::InitializeAudioSettings() {
    for (const Setting& setting : {MUSIC, SFX, AMBIENCE}) {
        // A setting that is off sends 0 to its control and leaves the stored volume alone, so
        // switching it on later brings that volume back.
        SetLoggedVolume(setting.key, this->*setting.vcaPath, IsSettingEnabled(setting) ? GetSettingVolume(setting) : 0);
    }
}

bool AudioManager::IsSettingEnabled(const Setting& setting) const {
    return std::invoke(setting.isEnabled, *GameManager::Instance->PreferencesManager);
}

float AudioManager::GetSettingVolume(const Setting& setting) const {
    return std::invoke(setting.volume, *GameManager::Instance->PreferencesManager);
}

void AudioManager::SetSettingEnabled(const Setting& setting, bool on) {
    // Stored before the event is raised, so a listener that asks for the setting reads the new
    // state.
    std::invoke(setting.setEnabled, *GameManager::Instance->PreferencesManager, on);
    OnSettingEnabledChanged.Raise(setting.key, on);

    float volume = on ? GetSettingVolume(setting) : 0;
    // With a stored 0, music comes back at its default of 0.66, which is also stored and
    // announced. With a stored 0.4 only the control changes, and no volume event is raised.
    if (on && volume == 0) {
        volume = this->*setting.defaultVolume;
        std::invoke(setting.setVolume, *GameManager::Instance->PreferencesManager, volume);
        OnSettingVolumeChanged.Raise(setting.key, volume);
    }
    SetLoggedVolume(setting.key, this->*setting.vcaPath, volume);
}

void AudioManager::SetSettingVolume(const Setting& setting, float volume) {
    std::invoke(setting.setVolume, *GameManager::Instance->PreferencesManager, volume);
    SetLoggedVolume(setting.key, this->*setting.vcaPath, volume);
    // Raised last, when the preference has been set and the control has been given the new volume.
    OnSettingVolumeChanged.Raise(setting.key, volume);
}

void AudioManager::SetLoggedVolume(std::string_view name, const std::string& vcaPath, float volume) {
    // Logs the volume as requested, before it is limited and even if the control ignores it.
    Log::Info("AudioManager: setting {} volume to {}", name, volume);
    SetVCAVolume(vcaPath, volume);
}

void AudioManager::SetVCAVolume(const std::string& vcaPath, float volume) {
    // The control gets 0 to 1: a request for 1.3 becomes 1, and one for -0.2 becomes 0.
    if (_isInitialized) SoundBanks::SetControlVolume(vcaPath, Clamp01(volume));
}

float AudioManager::GetVCAVolume(const std::string& vcaPath) const {
    // A result of 0 can mean a silent control or master banks that are not in yet.
    return _isInitialized ? SoundBanks::ControlVolume(vcaPath) : 0;
}

}  // namespace Velquor
