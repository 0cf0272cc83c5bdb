/*
 * Tests the mixer by listening to it: sounds are played, an AudioRecorder collects the mix, and
 * its samples are compared with what the arithmetic predicts. Levels, timing and clicks are
 * measured on sine tones, where a sudden kink stands out. Most tests advance the sound with
 * RunFor; the last two switch to SDL devices, one of which does not exist while the other writes
 * to a file. There, mixing happens alongside the main thread.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SampledSound.h"
#include "engine/audio/StreamedSound.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;
using AudioFormat::SAMPLE_RATE;

/// A 440 Hz tone at half of full scale has kinks of 0.0017.
constexpr float NO_CLICK = 0.004f;

struct Halver : AudioEffect {
    // Measured before the samples are halved. Atomic because the mixer may write it on another
    // thread while a test reads it.
    std::atomic<float> peak = 0;

    void Process(std::span<float> samples, int channels) override {
        peak = std::max(peak.load(), Peak(samples));
        for (float& sample : samples) sample /= 2;
    }
};

std::shared_ptr<SampledSound> Tone(double seconds, float amplitude = 0.5f) {
    return std::make_shared<SampledSound>(Sine(440, seconds, amplitude), SAMPLE_RATE);
}

using AudioTest = EngineTest;

TEST_F(AudioTest, AStreamKeepsPitchLengthAndLevelThroughBusAndEffect) {
    // Added once, outside the loop, or the level would halve again with each rate. The stream
    // plays on the child bus Coach, so an effect on Dialogue proves that the child passes through
    // its parent.
    AudioBus::Get("bus:/Dialogue").AddEffect(std::make_shared<Halver>());
    for (const int rate : {16000, 22050, 44100, 48000, 96000}) {
        SCOPED_TRACE(rate);
        const AudioRecorder recorder;
        const auto stream = std::make_shared<StreamedSound>(rate);
        const AudioChannel channel = Audio::Play(stream, AudioBus::Get("bus:/Dialogue/Coach"));
        const std::vector<float> tone = Sine(440, 1, 0.5f, rate);
        for (int tenth = 0; tenth < 10; ++tenth) {
            stream->Write(Slice(tone, tenth / 10.0, (tenth + 1) / 10.0, rate));
            // Each round writes 0.1 seconds and plays 0.05, so the stream stays ahead. After ten
            // rounds half a second is left, which the 0.6 after Finish covers.
            RunFor(0.05f);
        }
        EXPECT_NEAR(channel.PositionMs(), recorder.Mono().size() * 1000.0 / SAMPLE_RATE, 2);
        stream->Finish();
        RunFor(0.6f);

        const std::vector<float> heard = recorder.Mono();
        EXPECT_FALSE(channel.IsPlaying());
        EXPECT_NEAR(SoundingSeconds(heard), 1, 0.001);
        EXPECT_LT(MaxDifference(heard, Sine(440, 1, 0.25f)), 0.005f);
        // The tone arrives at 0.25, half the level that NO_CLICK is meant for, so the limit is
        // halved too. A millisecond is cut from both ends, where the tone starts and stops.
        EXPECT_LT(SharpestKink(Slice(heard, 0.001, 0.999)), NO_CLICK / 2);
    }
}

TEST_F(AudioTest, AStreamThatRunsDryWaitsAndLosesNothing) {
    const AudioRecorder recorder;
    const auto stream = std::make_shared<StreamedSound>(SAMPLE_RATE);
    std::vector<float> ramp(SAMPLE_RATE / 2);
    // No sample is zero and no two neighbours are equal. The silence can therefore be erased
    // below, and a lost, repeated or altered sample would show in the comparison.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f + static_cast<float>(i) / 1e5f;

    const AudioChannel channel = Audio::Play(stream);
    stream->Write(Slice(ramp, 0, 0.2));
    RunFor(1);
    EXPECT_TRUE(channel.IsPlaying());
    // The position stops at the 0.2 seconds that were written, although a whole second has gone
    // by.
    EXPECT_EQ(channel.PositionMs(), 200);

    stream->Write(Slice(ramp, 0.2, 0.5));
    stream->Finish();
    RunFor(1);
    std::vector<float> heard = recorder.Mono();
    std::erase(heard, 0.0f);
    EXPECT_EQ(heard, ramp);
    EXPECT_TRUE(stream->IsDrained());
    // A stream gives out its samples once, so a drained one is refused.
    EXPECT_THROW(Audio::Play(stream), std::logic_error);
}

TEST_F(AudioTest, VolumePauseAndStopDoNotClick) {
    const AudioRecorder recorder;
    const AudioChannel channel = Audio::Play(Tone(5));
    RunFor(0.2f);
    channel.SetPaused(true);
    // Pausing fades out, so the position is read once that has finished.
    RunFor(0.1f);
    const int pausedAt = channel.PositionMs();
    RunFor(0.3f);
    EXPECT_TRUE(channel.IsPlaying() && channel.IsPaused());
    EXPECT_EQ(channel.PositionMs(), pausedAt);

    channel.SetPaused(false);
    RunFor(0.2f);
    channel.SetVolume(0.2f);
    RunFor(0.4f);
    channel.Stop();
    RunFor(0.3f);
    // Pausing a stopped channel must not bring it back in any form.
    channel.SetPaused(true);
    EXPECT_FALSE(channel.IsPlaying() || channel.IsPaused());

    const std::vector<float> heard = recorder.Mono();
    // The pause was set at 0.2 and lifted at 0.6 seconds, the volume changed at 0.8 and the stop
    // came at 1.2. The slices lie inside these stretches and leave room for the fades. The level
    // in between is 0.5 * 0.2 = 0.1.
    EXPECT_EQ(Peak(Slice(heard, 0.3, 0.55)), 0);
    EXPECT_NEAR(Peak(Slice(heard, 1, 1.15)), 0.1f, 0.001f);
    EXPECT_EQ(Peak(Slice(heard, 1.35, 1.45)), 0);
    EXPECT_LT(SharpestKink(heard), NO_CLICK);
}

TEST_F(AudioTest, TooManyLoudVoicesNeitherClipNorFail) {
    const AudioRecorder recorder;
    const auto tone = Tone(0.5);
    AudioChannel last;
    for (int i = 0; i < 200; ++i) last = Audio::Play(tone);
    // There are fewer voices than 200, so the last request gets a channel that does not play,
    // without an error. Once the tones are over, a new one plays again.
    EXPECT_FALSE(last.IsPlaying());
    RunFor(0.6f);
    // The sum would be far above full scale; it is held just below 1.
    EXPECT_NEAR(Peak(recorder.Samples()), 0.99f, 0.001f);
    EXPECT_TRUE(Audio::Play(tone).IsPlaying());
}

TEST_F(AudioTest, APlacedSoundFadesWithDistanceAndComesFromItsSide) {
    const AudioChannel channel = Audio::Play(Tone(1), {}, {.loop = true, .range = Vec2(2, 20)});
    const auto levelsAt = [&](Vec3 position) {
        channel.SetPosition(position);
        // Lets the change of place settle before the recorder starts, so the peak belongs to the
        // new position alone.
        RunFor(0.2f);
        const AudioRecorder recorder;
        RunFor(0.1f);
        return Vec2(Peak(recorder.Channel(0)), Peak(recorder.Channel(1)));
    };
    EXPECT_NEAR(levelsAt({0, 0, 1}).x, 0.5f, 0.001f);
    // Up to 2 the sound is at full level. At 11 it is 2 / 11 by distance, and halved again because
    // 11 lies midway between 2 and 20, where it ends: about 0.045.
    EXPECT_NEAR(levelsAt({0, 0, 11}).x, 0.5f * 2 / 11 / 2, 0.001f);
    EXPECT_EQ(levelsAt({0, 0, 25}), Vec2(0));
    const Vec2 right = levelsAt({5, 0, 0});
    EXPECT_GT(right.y, 2 * right.x);
}

TEST_F(AudioTest, UnheardSoundKeepsTimeAndStillFeedsEffects) {
    const auto clip = AudioClip::LoadAsset("places/space");
    const AudioBus dialogue = AudioBus::Get("bus:/Dialogue");
    const auto effect = std::make_shared<Halver>();
    dialogue.AddEffect(effect);
    const AudioChannel speech = Audio::Play(Tone(2), dialogue);
    const AudioChannel bed = Audio::Play(clip, {}, {.loop = true});
    // Sound keeps real time, so stopping the game clock must not slow it.
    Clock::SetTimeScale(0);
    RunFor(1.5f);
    EXPECT_NEAR(speech.PositionMs(), 1500, 25);
    // No recorder is listening yet, but the effect must still receive the full signal.
    EXPECT_NEAR(effect->peak, 0.5f, 0.001f);

    // With the 1.5 seconds already played, this stops half a second before the end of the clip.
    // The recording of one second then has the seam in its middle, inside the slice checked for a
    // click.
    RunFor(clip->LengthMs() / 1000.0f - 2);
    EXPECT_FALSE(speech.IsPlaying());
    const AudioRecorder recorder;
    RunFor(1);
    EXPECT_TRUE(bed.IsPlaying());
    EXPECT_GT(Rms(recorder.Mono()), 0.005f);
    EXPECT_LT(SharpestKink(Slice(recorder.Channel(0), 0.25, 0.75)), 0.0005f) << "a click at the loop's seam";
}

TEST_F(AudioTest, ADamagedClipIsRefusedByName) {
    const std::string bytes = AssetFiles::Read("audio/places/thunder-1.opus");
    // An empty file, a piece of the header, half the file, one without its last Ogg page, and one
    // without its beginning.
    for (const std::string& damaged : {std::string(), bytes.substr(0, 40), bytes.substr(0, bytes.size() / 2),
                                       bytes.substr(0, bytes.rfind("OggS")), bytes.substr(100)}) {
        EXPECT_THAT([&] { AudioClip("thunder.opus", damaged); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("thunder.opus")));
    }
    EXPECT_THROW(SampledSound({}, 0), std::invalid_argument);
}

TEST_F(AudioTest, WithoutSpeakersTheClockTakesOver) {
    // SDL reads the variable when audio opens, so it must be set before UseDevices.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio::UseDevices();
    const AudioChannel channel = Audio::Play(Tone(0.5));
    RunFor(0.6f);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(Audio::OutputName(), "none");
    EXPECT_EQ(CountInLog("No speakers"), 1);
}

// Under TSan, this is the test of everything that the main, decoding and mixing threads share.
TEST_F(AudioTest, ADevicePlaysWhileTheMainThreadSteers) {
    const TemporaryFolder folder;
    const auto output = folder.Path() / "speakers.raw";
    // SDL's disk driver writes what it would play into a file, so a real device thread runs on a
    // machine without speakers.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    Audio::UseDevices();
    ASSERT_EQ(Audio::OutputName(), "disk");

    const AudioBus bus = AudioBus::Get("bus:/Dialogue");
    const auto stream = std::make_shared<StreamedSound>(22050);
    const AudioChannel speech = Audio::Play(stream, bus);
    const AudioChannel bed = Audio::Play(AudioClip::LoadAsset("places/park"), {}, {.loop = true});
    const auto click = AudioClip::LoadAsset("ui/click-default");
    // Goes on until the speech has drained, which needs the Finish in frame 100, and the bed has
    // played for a second. Meanwhile effects, streams, channels and buses change in each frame
    // while the mixer uses them.
    for (int frame = 0; speech.IsPlaying() || bed.PositionMs() < 1000; ++frame) {
        const auto effect = std::make_shared<Halver>();
        bus.AddEffect(effect);
        stream->Write(Sine(440, 0.025, 0.5f, 22050));
        if (frame == 100) stream->Finish();
        // A click every tenth frame, on ten buses in turn, since frame % 100 is then 0, 10 and so
        // on up to 90.
        if (frame % 10 == 0) Audio::Play(click, AudioBus::Get(fmt::format("bus:/Effects/{}", frame % 100)));
        // Eight frames silent, eight at full volume.
        bed.SetVolume(static_cast<float>(frame / 8 % 2));
        RunFrames();
        // The device runs on its own thread in real time, so the loop has to give it time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bus.RemoveEffect(*effect);
    }

    const std::string bytes = Files::Read(output).value();
    // The file holds raw float samples. A peak above 0.2 shows that sound really reached the
    // device.
    EXPECT_GT(Peak({reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float)}), 0.2f);
}

}  // namespace
}  // namespace Velquor
