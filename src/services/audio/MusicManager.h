#pragma once

#include "engine/Engine.h"

namespace Velquor {

class AudioClip;
class AudioSource;

/// Plays music through an audio source, for a scene that does without sound banks. It shares the learner's switch for
/// music with `AudioManager`.
class MusicManager : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    void Init();
    float GetDefaultMasterVolume() const;
    bool IsMusicEnabled() const { return _musicEnabled; }
    void SetMusicEnabledSetting(bool enabled);

    void PlayMenuMusic();
    void PlayLevelMusic();
    void PlaySessionSummaryMusic();
    void PlayMusic(Clip clip, float volume, bool repeat);
    bool IsPlayingMenuMusic() const { return _currentClip && _currentClip == musicMenu; }
    bool IsPlayingLevelMusic() const { return _currentClip && _currentClip == musicLevel; }

    /// Each of these takes over from a running fade where that stands.
    void CrossFadeIntoMenuMusic(float fadeDuration);
    void CrossFadeMusic(Clip clip, float fadeTime, float targetVolume);
    void FadeOutMusic(float fadeTime);
    void FadeInMusic(float fadeTime);

private:
    void Describe(Fields& fields) override;
    Sequence RestartSequence();
    Tween FadeTo(float volume, float duration);

    Ref<AudioSource> audioSource;
    float musicVolumeMenu = 0.04f;
    float musicVolumeLevel = 0.01f;
    float musicVolumeSessionSummary = 0.04f;
    Clip musicMenu;
    Clip musicLevel;
    Clip musicSessionSummary;

    float _masterVolume = 1;
    float _currentTargetVolume = 0;
    float _currentClipVolume = 0;
    Clip _currentClip;
    Sequence _volumeAnimationSequence;
    bool _musicEnabled = false;
};

}  // namespace Velquor
