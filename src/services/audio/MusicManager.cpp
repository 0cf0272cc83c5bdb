/*
 * Drives one audio source and works out its volume as the master volume times the clip's own
 * volume. PlayMusic swaps the clip at once; a cross-fade lowers the volume, calls PlayMusic at the
 * halfway point and raises the volume again. The fades share one sequence, so starting one ends
 * the one before it. Init reads the stored setting and belongs before the first play, since the
 * master volume is 1 until then, whatever the setting says.
 */
#include "services/audio/MusicManager.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Velquor {
namespace {

constexpr float MASTER_VOLUME = 0.8f;
constexpr float HEADSET_MASTER_VOLUME = 1;

// A missing clip leads to a warning and false, so the calling method returns and the present music
// goes on untouched.
bool CheckClip(const MusicManager::Clip& clip, std::string_view name) {
    if (!clip) Log::Warning("MusicManager cannot play {} music, as the audio clip reference is missing", name);
    return clip != nullptr;
}

}  // namespace

VQ_REGISTER(MusicManager);

void MusicManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, audioSource);
    VQ_FIELDS(fields, musicVolumeMenu, musicVolumeLevel, musicVolumeSessionSummary);
    VQ_FIELDS(fields, musicMenu, musicLevel, musicSessionSummary);
}

void MusicManager::Init() {
    _musicEnabled = GameManager::Instance->PreferencesManager->GetAudioMusicEnabled();
    Log::Info("Music enabled: {}", _musicEnabled ? "True" : "False");
    _masterVolume = GetDefaultMasterVolume();
}

// Switching music off gives 0 rather than a stop, so a clip goes on silently and can be heard
// again when music is switched back on.
float MusicManager::GetDefaultMasterVolume() const {
    if (!_musicEnabled) return 0;
    return GameManager::Instance->MultiplatformManager->IsVR() ? HEADSET_MASTER_VOLUME : MASTER_VOLUME;
}

// The flag has to change before the master volume is worked out from it. Outside a headset,
// switching on menu music of 0.04 sets the source to 0.8 * 0.04 = 0.032.
void MusicManager::SetMusicEnabledSetting(bool enabled) {
    _musicEnabled = enabled;
    GameManager::Instance->PreferencesManager->SetAudioMusicEnabled(enabled);
    _masterVolume = GetDefaultMasterVolume();
    audioSource->SetVolume(_masterVolume * _currentClipVolume);
}

void MusicManager::PlayMenuMusic() {
    if (CheckClip(musicMenu, "menu")) PlayMusic(musicMenu, musicVolumeMenu, true);
}

void MusicManager::PlayLevelMusic() {
    if (CheckClip(musicLevel, "level")) PlayMusic(musicLevel, musicVolumeLevel, true);
}

void MusicManager::PlaySessionSummaryMusic() {
    if (CheckClip(musicSessionSummary, "session summary"))
        PlayMusic(musicSessionSummary, musicVolumeSessionSummary, false);
}

void MusicManager::PlayMusic(Clip clip, float volume, bool repeat) {
    _currentClipVolume = volume;
    _currentTargetVolume = _masterVolume * volume;
    // Copied here because the std::move below leaves the parameter empty.
    _currentClip = clip;
    audioSource->Stop();
    audioSource->SetClip(std::move(clip));
    audioSource->SetVolume(_currentTargetVolume);
    audioSource->SetLooping(repeat);
    audioSource->Play();
}

void MusicManager::CrossFadeIntoMenuMusic(float fadeDuration) {
    if (CheckClip(musicMenu, "menu")) CrossFadeMusic(musicMenu, fadeDuration, musicVolumeMenu);
}

// Half of the time goes to each direction: a fadeTime of 2 takes 1 to reach silence and 1 to rise
// again. The new clip is looped.
void MusicManager::CrossFadeMusic(Clip clip, float fadeTime, float targetVolume) {
    const float sourceVolume = _masterVolume * targetVolume;
    const auto switchClip = [this, clip, targetVolume, sourceVolume] {
        // Starting at 0 keeps the switch silent, but PlayMusic also records that 0 as the clip's
        // volume. The two lines below put the real values back for FadeInMusic and
        // SetMusicEnabledSetting.
        PlayMusic(clip, 0, true);
        _currentClipVolume = targetVolume;
        _currentTargetVolume = sourceVolume;
    };
    RestartSequence()
        .Append(FadeTo(0, fadeTime / 2))
        .AppendCallback(switchClip)
        .Append(FadeTo(sourceVolume, fadeTime / 2));
}

void MusicManager::FadeOutMusic(float fadeTime) {
    RestartSequence().Append(FadeTo(0, fadeTime)).AppendCallback([this] {
        audioSource->Stop();
        // Cleared after the fade, so IsPlayingMenuMusic and IsPlayingLevelMusic can still be true
        // while the music dies away.
        _currentClip.reset();
    });
}

// Raises the volume of what the source already plays; it does not start a clip.
void MusicManager::FadeInMusic(float fadeTime) {
    RestartSequence().Append(FadeTo(_currentTargetVolume, fadeTime));
}

Sequence MusicManager::RestartSequence() {
    _volumeAnimationSequence.Kill();
    _volumeAnimationSequence = NewSequence();
    return _volumeAnimationSequence;
}

Tween MusicManager::FadeTo(float volume, float duration) {
    const auto get = [this] { return audioSource->Volume(); };
    const auto set = [this](float value) { audioSource->SetVolume(value); };
    return AnimateCurrent(get, volume, duration, set).SetEase(Ease::Linear);
}

}  // namespace Velquor
