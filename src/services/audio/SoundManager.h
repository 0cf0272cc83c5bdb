/*
 * Gives each interface sound a method of its own that pairs a clip with a volume and passes both
 * to PlayNamed, which applies the caller's choices and calls Play. Sounds that have been started
 * are listed as ActiveSound entries until Update drops them. The master volume is a factor in what
 * Play sets, while the environment volume is handed to listeners through its event. A new sound
 * needs a clip field, an entry in Describe and a method here.
 */
#pragma once

#include "engine/Engine.h"

namespace Velquor {

// Declaring these is enough, as the header holds them through Ref and std::shared_ptr alone; the
// source file includes the full types.
class AudioClip;
class AudioSource;

/// Plays clips through audio sources, for a scene that does without sound banks. It shares the learner's switch for
/// sound effects with `AudioManager`.
class SoundManager : public Component {
public:
    // The named sounds count as UI unless their method says otherwise, as the two teleport effects
    // do with Other.
    VQ_MEMBER_ENUM(SoundType, UI, Environment, Other);
    VQ_MEMBER_ENUM(SpatialAudioType, BuiltinEngine);

    using Clip = std::shared_ptr<AudioClip>;

    /// What a caller may choose in place of the default source and a sound's own volume.
    struct Custom {
        // When empty, audioSourceDefault is used.
        Ref<AudioSource> source;
        // An absent volume means the sound's own one; 0 is a real choice and makes the sound
        // silent. The master volume still applies on top.
        std::optional<float> volume;
    };

    // What Play recorded when it started a sound. The entry holds a share of the clip, so the clip
    // lives at least as long as the entry.
    struct ActiveSound {
        SoundType type;
        Ref<AudioSource> source;
        Clip clip;
        // Already includes the master volume at the moment of starting, so it must not be
        // multiplied again.
        float volume;
        std::optional<float> fadeSpeed;

        /// Only the first call counts.
        void FadeOut(float speed) { fadeSpeed = fadeSpeed.value_or(speed); }
        // Tests for presence rather than size, so a fade with speed 0 counts as fading out.
        bool IsFadingOut() const { return fadeSpeed.has_value(); }
        // Gives 0 both without a fade and for a fade of speed 0; IsFadingOut tells them apart.
        float GetFadeSpeed() const { return fadeSpeed.value_or(0); }
    };

    // Carries the new volume, and is raised during Init as well as on a change of the setting.
    Event<float> OnMasterVolumeChanged;
    // Raised on each step of a fade, so handlers should be cheap.
    Event<float> OnEnvironmentVolumeChanged;

    void Init();
    SpatialAudioType SpatialAudio() const { return SpatialAudioType::BuiltinEngine; }
    // Refers to the live list. Play may move its entries and Update removes some, so no reference
    // to an entry should be kept beyond the current use.
    const std::vector<ActiveSound>& ActiveSounds() const { return _activeSounds; }

    bool IsSoundEnabled() const { return _soundEnabled; }
    void SetSoundEnabledSetting(bool enabled);
    float GetDefaultMasterVolume() const;
    // Unlike the master volume, this does not depend on the device: 1 with sound on, 0 with it
    // off.
    float GetDefaultEnvironmentVolume() const { return _soundEnabled ? 1 : 0; }
    float GetMasterVolume() const { return _masterVolume; }
    float GetEnvironmentVolume() const { return _environmentVolume; }
    void SetMasterVolume(float volume);
    void SetEnvironmentVolume(float volume);
    // Takes effect at once and leaves the environment's sources running, as just the volume
    // changes.
    void MuteEnvironmentSounds() { SetEnvironmentVolume(0); }
    void FadeInEnvironmentSounds(float duration);
    // Starts from the current volume, whereas fading in first drops to 0.
    void FadeOutEnvironmentSounds(float duration) { FadeEnvironmentTo(0, duration); }

    /// Cuts off whatever the source is playing.
    void Play(Clip audioClip, Ref<AudioSource> customAudioSource, std::optional<float> customVolume, SoundType type);
    // With nothing customised, this plays on the default source at 0.3 times the master volume,
    // which is 0.3 * 0.4 = 0.12 outside a headset. The methods below follow the same pattern.
    void PlayButtonClickDefault(Custom custom = {}) { PlayNamed(clipButtonClickDefault, uiInteractionVolume, custom); }
    void PlayButtonClickImportant(Custom custom = {}) {
        PlayNamed(clipButtonClickImportant, uiInteractionVolume, custom);
    }
    void PlayButtonClickBack(Custom custom = {}) { PlayNamed(clipButtonClickBack, uiInteractionVolume, custom); }
    void PlayButtonHover(Custom custom = {}) { PlayNamed(clipButtonHover, uiInteractionVolume, custom); }
    void PlaySwitch(Custom custom = {}) { PlayNamed(clipSwitch, uiInteractionVolume, custom); }
    void PlaySuggestionSwipe(Custom custom = {}) { PlayNamed(clipSuggestionSwipe, uiInteractionVolume, custom); }
    void PlaySuggestionSwipeNotPossible(Custom custom = {}) {
        PlayNamed(clipSuggestionSwipeNotPossible, uiInteractionVolume, custom);
    }
    void PlayPointsEarned(Custom custom = {}) { PlayNamed(clipPointsEarned, pointsEarnedVolume, custom); }
    // Shares its volume with PlayPointsEarned, so tuning one changes both.
    void PlayPointsEarnedOnObjective(Custom custom = {}) {
        PlayNamed(clipPointsEarnedOnObjective, pointsEarnedVolume, custom);
    }
    void PlayMissionComplete(Custom custom = {}) { PlayNamed(clipMissionComplete, missionCompleteVolume, custom); }
    void PlaySessionRelationshipProgress(Custom custom = {}) {
        PlayNamed(clipSessionRelationshipProgress, sessionRelationshipProgressVolume, custom);
    }
    void PlaySessionRelationshipStatusChange(Custom custom = {}) {
        PlayNamed(clipSessionRelationshipStatusChange, sessionRelationshipStatusChangeVolume, custom);
    }
    void PlaySessionSummaryCheer(Custom custom = {}) {
        PlayNamed(clipSessionSummaryCheer, sessionSummaryCheerVolume, custom);
    }
    void PlaySessionSummaryHighscoreCheer(Custom custom = {}) {
        PlayNamed(clipSessionSummaryHighscoreCheer, sessionSummaryCheerVolume, custom);
    }
    void PlaySessionSummaryHighscore(Custom custom = {}) {
        PlayNamed(clipSessionSummaryHighscore, sessionSummaryScoreVolume, custom);
    }
    // Uses the volume of the high score sound, having none of its own.
    void PlayCoinsEarned(Custom custom = {}) { PlayNamed(clipCoinsEarned, sessionSummaryScoreVolume, custom); }
    void PlaySessionSummaryCoachMessage(Custom custom = {}) {
        PlayNamed(clipSessionSummaryCoachMessage, sessionSummaryCoachMessageVolume, custom);
    }
    void PlaySessionSummaryMissionProgress(Custom custom = {}) {
        PlayNamed(clipSessionSummaryMissionProgress, sessionSummaryMissionProgressVolume, custom);
    }
    void PlaySessionSummaryMissionLevelUp(Custom custom = {}) {
        PlayNamed(clipSessionSummaryMissionLevelUp, sessionSummaryMissionLevelUpVolume, custom);
    }
    void PlaySessionSummaryStreakUpdate(Custom custom = {}) {
        PlayNamed(clipSessionSummaryStreakUpdate, sessionSummaryStreakUpdateVolume, custom);
    }
    void PlaySessionSummaryConfettiEffect(Custom custom = {}) {
        PlayNamed(clipSessionSummaryConfettiEffect, sessionSummaryConfettiEffectVolume, custom);
    }
    void PlaySessionSummaryStarEarned(Custom custom = {}) {
        PlayNamed(clipSessionSummaryStarEarned, sessionSummaryStarEarnedVolume, custom);
    }
    void PlayRankPromotion(Custom custom = {}) { PlayNamed(clipRankPromotion, rankPromotionVolume, custom); }
    void PlayCoinTick1(Custom custom = {}) { PlayNamed(clipCoinTick1, coinTickVolume, custom); }
    void PlayCoinTick2(Custom custom = {}) { PlayNamed(clipCoinTick2, coinTickVolume, custom); }
    void PlayCoinTick3(Custom custom = {}) { PlayNamed(clipCoinTick3, coinTickVolume, custom); }
    // Marked as Other, so code that goes through the active sounds by type does not take it for
    // interface feedback.
    void PlayTeleportEffect(Custom custom = {}) {
        PlayNamed(clipTeleportEffect, teleportEffectVolume, custom, SoundType::Other);
    }
    void PlayTeleportInvertedEffect(Custom custom = {}) {
        PlayNamed(clipTeleportInvertedEffect, teleportEffectVolume, custom, SoundType::Other);
    }
    void PlaySpeechNotPossible(Custom custom = {}) {
        PlayNamed(clipSpeechNotPossible, speechNotPossibleVolume, custom);
    }
    void PlayHintShown(Custom custom = {}) { PlayNamed(clipHintShown, hintShownVolume, custom); }
    // Borrows the clip and volume of the hint, so replacing the hint's clip changes this sound
    // too.
    void PlayRetryNetworkCall(Custom custom = {}) { PlayNamed(clipHintShown, hintShownVolume, custom); }
    void PlayRatingSelected(Custom custom = {}) { PlayNamed(clipRatingSelected, ratingSelectedVolume, custom); }
    void PlayError(Custom custom = {}) { PlayNamed(clipError, errorVolume, custom); }
    void PlaySpeechInputLocked(Custom custom = {}) {
        PlayNamed(clipSpeechInputLocked, speechInputLockedVolume, custom);
    }
    void PlayMissionRedraw(Custom custom = {}) { PlayNamed(clipMissionRedraw, missionRedrawVolume, custom); }
    void PlayMissionRedrawPurchase(Custom custom = {}) {
        PlayNamed(clipMissionRedrawPurchase, missionRedrawPurchaseVolume, custom);
    }
    // This sound and the two below have no volume field and use defaultVolume, so changing that
    // also affects them.
    void PlayUnlockedLevel(Custom custom = {}) { PlayNamed(clipLevelUnlocked, defaultVolume, custom); }
    void PlayLevelUnlockPurchase(Custom custom = {}) { PlayNamed(clipLevelUnlockPurchase, defaultVolume, custom); }
    void PlaySpeechInputCanceled(Custom custom = {}) { PlayNamed(clipSpeechInputCanceled, defaultVolume, custom); }

private:
    void Describe(Fields& fields) override;
    void Update() override;
    // The volume is the sound's own one and gives way to custom.volume when that is set.
    void PlayNamed(const Clip& clip, float volume, const Custom& custom, SoundType type = SoundType::UI);
    void FadeEnvironmentTo(float volume, float duration);

    // Shared by the sounds that come without a source, so a new one cuts off the one before.
    // Sounds meant to overlap need sources of their own.
    Ref<AudioSource> audioSourceDefault;

    // Applies to calls of Play without a custom volume and to the sounds that have no field below.
    // These volumes are factors, multiplied by the master volume before they reach a source.
    float defaultVolume = 0.6f;
    float pointsEarnedVolume = 0.4f;
    float missionCompleteVolume = 0.4f;
    // Covers the button, switch and swipe sounds together.
    float uiInteractionVolume = 0.3f;
    float sessionRelationshipProgressVolume = 0.2f;
    float sessionRelationshipStatusChangeVolume = 0.2f;
    float sessionSummaryScoreVolume = 0.85f;
    // Shared by the ordinary cheer and the high score cheer.
    float sessionSummaryCheerVolume = 0.4f;
    float sessionSummaryCoachMessageVolume = 0.3f;
    float sessionSummaryMissionProgressVolume = 0.4f;
    float sessionSummaryMissionLevelUpVolume = 0.3f;
    float sessionSummaryConfettiEffectVolume = 0.3f;
    float sessionSummaryStarEarnedVolume = 0.3f;
    float sessionSummaryStreakUpdateVolume = 0.3f;
    float rankPromotionVolume = 0.5f;
    // One value for the three coin ticks, so they keep the same loudness when played in a row.
    float coinTickVolume = 0.3f;
    float teleportEffectVolume = 0.8f;
    float speechNotPossibleVolume = 0.4f;
    float hintShownVolume = 0.4f;
    float ratingSelectedVolume = 0.6f;
    float errorVolume = 0.8f;
    float missionRedrawVolume = 0.3f;
    float missionRedrawPurchaseVolume = 0.6f;
    float speechInputLockedVolume = 0.4f;

    // The clips are listed as required in Describe, and Play does not test for an empty one, so a
    // new clip belongs in that list too.
    Clip clipButtonClickDefault;
    Clip clipButtonClickImportant;
    Clip clipButtonClickBack;
    Clip clipButtonHover;
    Clip clipPointsEarned;
    Clip clipPointsEarnedOnObjective;
    Clip clipMissionComplete;
    Clip clipSessionRelationshipProgress;
    Clip clipSessionRelationshipStatusChange;
    Clip clipSessionSummaryCheer;
    Clip clipSessionSummaryHighscore;
    Clip clipSessionSummaryHighscoreCheer;
    Clip clipSessionSummaryCoachMessage;
    Clip clipSessionSummaryMissionProgress;
    Clip clipSessionSummaryMissionLevelUp;
    Clip clipSessionSummaryConfettiEffect;
    Clip clipSessionSummaryStarEarned;
    Clip clipSessionSummaryStreakUpdate;
    Clip clipRankPromotion;
    Clip clipTeleportEffect;
    Clip clipTeleportInvertedEffect;
    Clip clipSpeechNotPossible;
    Clip clipHintShown;
    Clip clipRatingSelected;
    Clip clipSwitch;
    Clip clipSuggestionSwipe;
    Clip clipSuggestionSwipeNotPossible;
    Clip clipError;
    Clip clipCoinsEarned;
    Clip clipCoinTick1;
    Clip clipCoinTick2;
    Clip clipCoinTick3;
    Clip clipLevelUnlocked;
    Clip clipLevelUnlockPurchase;
    Clip clipSpeechInputCanceled;
    Clip clipMissionRedraw;
    Clip clipMissionRedrawPurchase;
    Clip clipSpeechInputLocked;

    bool _soundEnabled = false;
    // Init replaces this with 0, 0.4 or 1, depending on the setting and the device.
    float _masterVolume = 1;
    float _environmentVolume = 1;
    // Oldest first, one entry for each call of Play; the clean-up keeps that order.
    std::vector<ActiveSound> _activeSounds;
    double _lastCheckedActiveSoundsTime = 0;
};

}  // namespace Velquor
