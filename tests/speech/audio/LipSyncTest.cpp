/*
 * Checks how loudness reaches the mouth: the bridge's meter takes blocks of samples and keeps a
 * peak, and GetExternalAnalysis hands that peak out once. CustomDSP ties the bridge to the audio
 * bus that the speaker last announced, so sound on an earlier bus must read as silence.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/SampledSound.h"
#include "speech/audio/CustomDSP.h"
#include "speech/audio/LipSyncAudioBridge.h"
#include "speech/synthesis/SpeakerTest.h"

namespace Velquor {
namespace {

using namespace Tones;

TEST(LipSyncAudioBridgeTest, ThePeakIsThatOfTheFirstChannel) {
    // The samples are interleaved: with two channels the first owns 0.1 and -0.3, whose larger
    // magnitude is 0.3, and the -0.9 of the second is passed over.
    EXPECT_FLOAT_EQ(LipSyncAudioBridge::CalcSimpleMaxPeakValue(2, std::vector{0.1f, -0.9f, -0.3f, 0.2f}), 0.3f);
    EXPECT_FLOAT_EQ(LipSyncAudioBridge::CalcSimpleMaxPeakValue(1, std::vector{-0.5f, 0.3f, 1.4f}), 1.4f);
    EXPECT_EQ(LipSyncAudioBridge::CalcSimpleMaxPeakValue(1, {}), 0);
}

TEST(LipSyncAudioBridgeTest, EachReadGivesTheLatestBlocksPeakOrNothingWhenNoBlockCame) {
    struct Case {
        std::vector<std::vector<float>> blocks;
        float heard;
    };
    const Case cases[] = {
        {{{0.8f, -0.1f}, {0.3f, -0.2f}}, 0.3f},
        {{{0.2f, 0.1f}, {0, 0}}, 0},
        {{{-0.4f, 0.1f}, {0.6f, -1.5f}}, 1},
        {{}, 0},
    };
    for (const Case& each : cases) {
        LipSyncAudioBridge bridge;
        for (std::vector<float> block : each.blocks) bridge.Meter()->Process(block, 1);
        // A peak of 1.5 is cut to 1, and a quiet block replaces a louder one before it. Reading
        // also takes the peak away, hence the 0 from the next read.
        EXPECT_FLOAT_EQ(bridge.GetExternalAnalysis(), each.heard);
        EXPECT_EQ(bridge.GetExternalAnalysis(), 0);
    }
}

class LipSyncTest : public SpeakerTest {};

TEST_F(LipSyncTest, TheMouthHearsOnlyTheBusOfItsSpeakersLatestLineAndNothingOnceTaken) {
    Start("speech/CoachVoice");
    const auto bridge = speaker->Find<LipSyncAudioBridge>();
    const auto dsp = speaker->Find<CustomDSP>();
    dsp->Initialize(speaker, bridge);
    dsp->Initialize(speaker, bridge);
    EXPECT_EQ(CountInLog("CustomDSP is already initialized"), 1);

    const AudioBus first = AudioBus::Get("bus:/Dialogue/Meter/First");
    const AudioBus second = AudioBus::Get("bus:/Dialogue/Meter/Second");
    const auto loudnessOn = [&](AudioBus bus) {
        // Takes and drops a peak left by earlier sound, which would otherwise count as heard here.
        bridge->GetExternalAnalysis();
        const AudioChannel channel =
            Audio::Play(std::make_shared<SampledSound>(Sine(220, 0.5, 0.5f), AudioFormat::SAMPLE_RATE), bus);
        RunFor(0.2);
        const float heard = bridge->GetExternalAnalysis();
        channel.Stop();
        RunFor(0.1);
        return heard;
    };

    speaker->OnMiddlewareChannelGroupPlaybackStarted.Raise(first);
    // Announcing the same bus twice in a row must leave it metered.
    speaker->OnMiddlewareChannelGroupPlaybackStarted.Raise(first);
    EXPECT_GT(loudnessOn(first), 0.3f);
    speaker->OnMiddlewareChannelGroupPlaybackStarted.Raise(second);
    EXPECT_EQ(loudnessOn(first), 0);
    EXPECT_GT(loudnessOn(second), 0.3f);
    bridge->GetExternalAnalysis();
    RunFor(0.1);
    EXPECT_EQ(bridge->GetExternalAnalysis(), 0);
}

}  // namespace
}  // namespace Velquor
