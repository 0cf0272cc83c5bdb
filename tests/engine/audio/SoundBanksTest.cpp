/*
 * Plays the events of the "tones" bank and measures what is heard. The fixture loads the bank
 * before each test, Start creates and starts an instance, and Hear records the mix after a pause.
 * Expected peaks are products of TONE_LEVEL and the factors set by parameters, controls and
 * snapshots.
 */
#include "engine/audio/events/SoundBanks.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/events/SoundBank.h"
#include "support/EngineTest.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;

constexpr float TONE_LEVEL = 0.25f;
// Allowance for lossy coding, since clips are Opus files.
constexpr float CODEC_ERROR = 0.01f;

class SoundBanksTest : public EngineTest {
protected:
    SoundBanksTest() { SoundBanks::Load(SoundBank::LoadAsset("tones")); }

    static std::shared_ptr<SoundInstance> Start(const SoundEventReference& event) {
        auto instance = SoundBanks::Create(event);
        instance->Start();
        return instance;
    }

    /// What is heard once changes have settled.
    std::vector<float> Hear(float seconds = 0.1f) {
        // The recorder also runs during the pause, so it is cleared before the part that counts.
        AudioRecorder recorder;
        RunFor(0.2f);
        recorder.Clear();
        RunFor(seconds);
        return recorder.Mono();
    }
};

TEST_F(SoundBanksTest, OneShotsOverlapAndEndByThemselves) {
    SoundBanks::PlayOneShot("event:/Once");
    // A distance of 500 does not weaken this event: two tones of 0.25 add up to 0.5.
    SoundBanks::PlayOneShot("event:/Once", {500, 0, 0});
    EXPECT_NEAR(Peak(Hear()), 2 * TONE_LEVEL, 2 * CODEC_ERROR);
    RunFor(0.8f);
    EXPECT_TRUE(SoundBanks::RunningEvents().empty());
}

TEST_F(SoundBanksTest, ALoopIsSeamlessAndFollowsItsParametersAndItsObject) {
    const auto loop = Start("event:/Loop");
    // A parameter the event does not have is ignored and must not throw.
    loop->SetParameter("Unknown", 7);
    EXPECT_LT(SharpestKink(Hear(2.5f)), 0.002f);

    loop->SetParameter("Speed", 1);
    const std::vector<float> fast = Hear();
    EXPECT_NEAR(Pitch(fast), 660, 1);
    EXPECT_NEAR(Peak(fast), TONE_LEVEL / 2, CODEC_ERROR);

    const Ref<Object> car = Object::Create("Car");
    loop->AttachTo(car);
    // Attached to the car, the loop follows it out of earshot, and destroying the car must not
    // bring the sound back.
    car->SetPosition({0, 0, 20});
    EXPECT_EQ(Peak(Hear()), 0);
    car->Destroy();
    EXPECT_EQ(Peak(Hear()), 0);
}

TEST_F(SoundBanksTest, ControlsAndMixStatesMultiplyAndAFadeCanBeTurnedRound) {
    Start("event:/Loop");
    SoundBanks::SetControlVolume("vca:/Tones", 0.5f);
    const auto quiet = Start("snapshot:/Quiet");
    // Control and snapshot multiply: 0.25 * 0.5 * 0.2 = 0.025.
    EXPECT_NEAR(Peak(Hear()), TONE_LEVEL * 0.5f * 0.2f, 0.002f);

    quiet->Stop();
    RunFor(0.3f);
    EXPECT_EQ(quiet->State(), SoundState::Stopping);
    // Starting during the fade takes the snapshot back to full effect. Had the old fade run on,
    // the level would rise to 0.125.
    quiet->Start();
    RunFor(1);
    EXPECT_NEAR(Peak(Hear()), TONE_LEVEL * 0.5f * 0.2f, 0.002f);

    quiet->Stop();
    RunFor(0.6f);
    EXPECT_EQ(quiet->State(), SoundState::Stopped);
    Start("snapshot:/Muffled");
    // The stopped snapshot no longer counts, which leaves 0.25 * 0.5 / 2 = 0.0625.
    EXPECT_NEAR(Peak(Hear()), TONE_LEVEL * 0.5f / 2, 0.005f);
}

TEST_F(SoundBanksTest, UnloadingFadesOutWhatABankPlays) {
    // The constructor has loaded this bank already. A second load neither doubles the sound nor
    // calls for a second Unload.
    SoundBanks::Load(SoundBank::LoadAsset("tones"));
    const auto loop = Start("event:/Loop");
    EXPECT_NEAR(Peak(Hear()), TONE_LEVEL, CODEC_ERROR);
    SoundBanks::Unload("tones");
    RunFor(0.6f);
    EXPECT_EQ(loop->State(), SoundState::Stopped);
    EXPECT_THROW(SoundBanks::Create("event:/Loop"), AssetError);

    WriteAsset("audio/banks/missing-clip.xml",
               R"(<SoundBank><events><Event path="event:/Lost" clips="no-such-clip"/></events></SoundBank>)");
    // A missing clip shows when the bank is loaded, not when its event is played, and the error
    // names the file.
    EXPECT_THAT([] { SoundBank::LoadAsset("missing-clip"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("no-such-clip.opus")));
}

}  // namespace
}  // namespace Velquor
