/*
 * Starts sound effects on a given or default audio source and keeps a list of those still playing,
 * which Update thins out at intervals. A sound's volume is multiplied by the master volume when it
 * starts. The environment volume is kept apart from that: nothing here plays with it, it is stored
 * and announced through an event. Init reads the stored setting, announces the master volume and
 * sets the environment to 0, where it stays until it is set or faded in.
 */
#include "services/audio/SoundManager.h"

#include "app/GameManager.h"
#include "app/managers/MultiplatformManager.h"
#include "app/managers/PreferencesManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Velquor {
namespace {

// Limits the clean-up to about 20 passes a second, so a finished sound can stay listed for a short
// while.
constexpr double CHECK_INTERVAL = 0.05;
constexpr float MASTER_VOLUME = 0.4f;
constexpr float HEADSET_MASTER_VOLUME = 1;

}  // namespace

VQ_REGISTER(SoundManager);

void SoundManager::Describe(Fields& fields) {
    VQ_REQUIRED(fields, audioSourceDefault, clipButtonClickDefault, clipButtonClickImportant, clipButtonClickBack,
                clipButtonHover, clipPointsEarned, clipPointsEarnedOnObjective, clipMissionComplete,
                clipSessionRelationshipProgress, clipSessionRelationshipStatusChange, clipSessionSummaryCheer,
                clipSessionSummaryHighscore, clipSessionSummaryHighscoreCheer, clipSessionSummaryCoachMessage,
                clipSessionSummaryMissionProgress, clipSessionSummaryMissionLevelUp, clipSessionSummaryConfettiEffect,
                clipSessionSummaryStarEarned, clipSessionSummaryStreakUpdate, clipRankPromotion, clipTeleportEffect,
                clipTeleportInvertedEffect, clipSpeechNotPossible, clipHintShown, clipRatingSelected, clipSwitch,
                clipSuggestionSwipe, clipSuggestionSwipeNotPossible, clipError, clipCoinsEarned, clipCoinTick1,
                clipCoinTick2, clipCoinTick3, clipLevelUnlocked, clipLevelUnlockPurchase, clipSpeechInputCanceled,
                clipMissionRedraw, clipMissionRedrawPurchase, clipSpeechInputLocked);
    VQ_FIELDS(fields, defaultVolume, pointsEarnedVolume, missionCompleteVolume, uiInteractionVolume,
              sessionRelationshipProgressVolume, sessionRelationshipStatusChangeVolume, sessionSummaryScoreVolume,
              sessionSummaryCheerVolume, sessionSummaryCoachMessageVolume, sessionSummaryMissionProgressVolume,
              sessionSummaryMissionLevelUpVolume, sessionSummaryConfettiEffectVolume, sessionSummaryStarEarnedVolume,
              sessionSummaryStreakUpdateVolume, rankPromotionVolume, coinTickVolume, teleportEffectVolume,
              speechNotPossibleVolume, hintShownVolume, ratingSelectedVolume, errorVolume, missionRedrawVolume,
              missionRedrawPurchaseVolume, speechInputLockedVolume);
}

// Raises both volume events, so a listener that subscribes later has to read the current values
// from the getters.
void SoundManager::Init() {
    _soundEnabled = GameManager::Instance->PreferencesManager->GetAudioSoundSfxEnabled();
    SetMasterVolume(GetDefaultMasterVolume());
    MuteEnvironmentSounds();
}

void SoundManager::Update() {
    if (Clock::RealTime() - _lastCheckedActiveSoundsTime < CHECK_INTERVAL) return;
    _lastCheckedActiveSoundsTime = Clock::RealTime();
    // The clip is compared because sources are reused: when a second sound cuts off the first on
    // the same source, that source is still playing, but no longer the first sound's clip. The
    // check for a missing source has to come first, as the others go through it.
    std::erase_if(_activeSounds, [](const ActiveSound& sound) {
        return !sound.source || !sound.source->IsPlaying() || sound.source->Clip() != sound.clip;
    });
}

void SoundManager::SetSoundEnabledSetting(bool enabled) {
    _soundEnabled = enabled;
    GameManager::Instance->PreferencesManager->SetAudioSoundSfxEnabled(enabled);
    SetMasterVolume(GetDefaultMasterVolume());
}

float SoundManager::GetDefaultMasterVolume() const {
    if (!_soundEnabled) return 0;
    return GameManager::Instance->MultiplatformManager->IsVR() ? HEADSET_MASTER_VOLUME : MASTER_VOLUME;
}

// The event is raised even when the value stays the same.
void SoundManager::SetMasterVolume(float volume) {
    _masterVolume = volume;
    OnMasterVolumeChanged.Raise(volume);
}

void SoundManager::SetEnvironmentVolume(float volume) {
    _environmentVolume = volume;
    OnEnvironmentVolumeChanged.Raise(volume);
}

void SoundManager::FadeInEnvironmentSounds(float duration) {
    // Dropping to 0 first makes the fade start from silence wherever the volume stood. With sound
    // switched off the target is 0 too, so nothing becomes audible.
    MuteEnvironmentSounds();
    FadeEnvironmentTo(GetDefaultEnvironmentVolume(), duration);
}

// Each step goes through SetEnvironmentVolume, so listeners follow the fade as it runs.
void SoundManager::FadeEnvironmentTo(float volume, float duration) {
    AnimateValue(_environmentVolume, volume, duration, [this](float value) {
        SetEnvironmentVolume(value);
    }).SetEase(Ease::Linear);
}

void SoundManager::Play(Clip audioClip, Ref<AudioSource> customAudioSource, std::optional<float> customVolume,
                        SoundType type) {
    const Ref<AudioSource> source = customAudioSource ? customAudioSource : audioSourceDefault;
    // A custom volume replaces the default but is still scaled: 0.5 with a master volume of 0.4
    // gives 0.2. With sound switched off the result is 0, yet the clip is played and listed all
    // the same.
    const float volume = customVolume.value_or(defaultVolume) * _masterVolume;
    source->Stop();
    source->SetVolume(volume);
    source->SetClip(audioClip);
    source->Play();
    // The clip is moved in the last step, after the source has been given it.
    _activeSounds.push_back({type, source, std::move(audioClip), volume});
}

// A volume is passed on in either case, so Play does not fall back to defaultVolume for a named
// sound.
void SoundManager::PlayNamed(const Clip& clip, float volume, const Custom& custom, SoundType type) {
    Play(clip, custom.source, custom.volume.value_or(volume), type);
}

}  // namespace Velquor
