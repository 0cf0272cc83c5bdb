/*
 * Plays clips through the sound and music managers of one template and compares the recorded peak
 * or the source's volume with the product of the settings involved. Both tests rest on the audio
 * fixture, whose manager shares the effects switch with the sound manager.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "services/audio/AudioFixture.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using ClipPlayersTest = AudioFixture;

TEST_F(ClipPlayersTest, ASoundPlaysAtItsVolumeAndSharesTheEffectsSwitch) {
    const Ref<SoundManager> sounds = Instantiate("audio/ClipPlayers")->Find<SoundManager>();
    sounds->Init();
    AudioRecorder recorder;
    sounds->PlayHintShown({.volume = 0});
    sounds->PlayRankPromotion();
    RunFor(0.5);
    // The hint at volume 0 adds nothing, so the peak is that of the promotion: 0.5 * 0.5 * 0.4 =
    // 0.1.
    EXPECT_NEAR(Tones::Peak(Tones::Slice(recorder.Mono(), 0.1, 0.4)), 0.5f * 0.5f * 0.4f, 0.005f);
    EXPECT_EQ(sounds->ActiveSounds().size(), 1);
    RunFor(1);
    EXPECT_TRUE(sounds->ActiveSounds().empty());

    sounds->SetSoundEnabledSetting(false);
    recorder.Clear();
    sounds->PlayError();
    RunFor(0.5);
    EXPECT_EQ(Tones::Peak(recorder.Samples()), 0);
    EXPECT_FALSE(audio->IsSettingSfxEnabled());
}

TEST_F(ClipPlayersTest, ACrossFadeTakesOverFromAnotherAndSurvivesTheMusicSwitch) {
    const Ref<Object> players = Instantiate("audio/ClipPlayers");
    const Ref<MusicManager> music = players->Find<MusicManager>();
    const Ref<AudioSource> source = players->FindAllInChildren<AudioSource>().back();
    music->Init();
    music->PlayMusic(AudioClip::LoadAsset("music/session"), 1, true);
    music->CrossFadeMusic(AudioClip::LoadAsset("tone"), 2, 1);
    RunFor(0.5);
    music->CrossFadeIntoMenuMusic(2);
    RunFor(0.5);
    EXPECT_NEAR(source->Volume(), 0.2f, 0.02f);
    // The second fade has 1.5 s to go, and the level music counts as playing until it is replaced.
    EXPECT_TRUE(music->IsPlayingLevelMusic());

    RunFor(2);
    music->SetMusicEnabledSetting(false);
    music->SetMusicEnabledSetting(true);
    EXPECT_TRUE(music->IsPlayingMenuMusic());
    // The switch brings the menu music back at its full level, 0.032, not at a volume left over
    // from the fade.
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f * 0.04f);

    music->FadeOutMusic(0.5f);
    RunFor(1);
    EXPECT_FALSE(source->IsPlaying() || music->IsPlayingMenuMusic());
}

}  // namespace
}  // namespace Velquor
