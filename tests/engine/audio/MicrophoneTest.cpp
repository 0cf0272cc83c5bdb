/*
 * Drives the microphone from fed samples, a simulated plug and SDL's disk driver, and checks what
 * reaches a VoiceCapture and a MicrophoneRing. The fixture's capture appends its samples to raw,
 * which the tests compare with the tone that went in. Packets take a second path through an Opus
 * decoder. Sound arrives only as frames run, so feeding or switching comes first, then RunFor,
 * then the checks.
 */
#include "engine/audio/capture/Microphone.h"

#include <opus.h>

#include "engine/audio/Audio.h"
#include "engine/audio/Wav.h"
#include "engine/audio/capture/MicrophoneRing.h"
#include "engine/audio/capture/VoiceCapture.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;

class MicrophoneTest : public EngineTest {
protected:
    // Subscribes before handing the capture out, so raw holds its samples from the first one on,
    // muted or not.
    Ref<VoiceCapture> OpenCapture() {
        const Ref<VoiceCapture> capture = Object::Create("Microphone")->Add<VoiceCapture>();
        capture->OnSamples.Subscribe(
            *capture, [this](Signal samples, CaptureFormat) { raw.insert(raw.end(), samples.begin(), samples.end()); });
        return capture;
    }

    TemporaryFolder folder;
    std::vector<float> raw;
};

TEST_F(MicrophoneTest, AFedFileComesOutAsSamplesAndAsPacketsWhileUnmuted) {
    // The deleter frees the decoder on each way out of the test. It is declared before the
    // capture, whose packet handler uses it.
    const std::unique_ptr<OpusDecoder, decltype(&opus_decoder_destroy)> decoder(
        opus_decoder_create(Microphone::SAMPLE_RATE, 1, nullptr), &opus_decoder_destroy);
    std::vector<float> decoded;
    const Ref<VoiceCapture> capture = OpenCapture();
    capture->OnPacket.Subscribe(*capture, [&](std::span<const uint8_t> packet) {
        std::array<float, Microphone::BLOCK_SAMPLES> block;
        // Opus returns the count of decoded samples, so this also checks that one packet carries
        // exactly one block.
        ASSERT_EQ(opus_decode_float(decoder.get(), packet.data(), packet.size(), block.data(), block.size(), 0),
                  block.size());
        decoded.insert(decoded.end(), block.begin(), block.end());
    });

    // The file's rate of 22050 Hz differs from that of the tone compared below, so the match with
    // raw covers resampling too.
    Files::WriteAtomically(folder.Path() / "tone.wav", Wav::Encode(Sine(440, 1, 0.5f, 22050), 1, 22050));
    Microphone::FeedFile(folder.Path() / "tone.wav");
    // Stops halfway through the tone: the file is still being fed, and the muted capture has sent
    // no packet yet.
    RunFor(0.5f);
    EXPECT_TRUE(Microphone::IsFeeding());
    EXPECT_TRUE(decoded.empty());
    capture->SetMuted(false);
    RunFor(1);

    EXPECT_FALSE(Microphone::IsFeeding());
    // A whole second sounds in raw, although the first half was heard while muted: muting holds
    // back packets, not samples.
    EXPECT_NEAR(SoundingSeconds(raw), 1, 0.001);
    EXPECT_LT(MaxDifference(raw, Sine(440, 1)), 0.01f);
    EXPECT_NEAR(decoded.size(), Microphone::SAMPLE_RATE, Microphone::BLOCK_SAMPLES);
    // The packets cover the second after unmuting. The tone fills its first half and silence the
    // rest, so the slice stays inside the tone.
    EXPECT_NEAR(Pitch(Slice(decoded, 0.1, 0.4)), 440, 1);
    EXPECT_NEAR(Peak(Slice(decoded, 0.1, 0.4)), 0.5f, 0.05f);
}

TEST_F(MicrophoneTest, NothingArrivesWhileInactiveOrUnpluggedAndTheActiveCaptureIsToldOfTheLoss) {
    std::vector<bool> availability;
    Microphone::OnAvailabilityChanged.Subscribe(*this, [&](bool isAvailable) { availability.push_back(isAvailable); });
    const Ref<VoiceCapture> capture = OpenCapture();
    int losses = 0;
    capture->OnDeviceLost.Subscribe(*capture, [&] { ++losses; });
    // The device goes and returns while the capture is inactive, which changes the availability
    // but must not count as a loss.
    capture->Self()->SetActive(false);
    Microphone::SetSimulatedConnected(false);
    Microphone::SetSimulatedConnected(true);
    RunFor(0.2f);
    EXPECT_EQ(losses, 0);
    capture->Self()->SetActive(true);
    capture->SetMuted(false);
    RunFor(0.2f);
    const size_t heard = raw.size();
    EXPECT_GT(heard, 0);
    Microphone::SetSimulatedConnected(false);
    RunFor(0.2f);
    EXPECT_EQ(raw.size(), heard);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(Microphone::IsAvailable());
    EXPECT_TRUE(Microphone::Devices().empty());

    Microphone::SetSimulatedConnected(true);
    RunFor(0.2f);
    EXPECT_GT(raw.size(), heard);
    EXPECT_TRUE(Microphone::IsAvailable());
    // The first pair comes from the switches made while the capture was inactive, the second from
    // those made while it listened.
    EXPECT_THAT(availability, testing::ElementsAre(false, true, false, true));
    EXPECT_THROW(Wav::Decode("RIFF, but no more", "broken.wav"), AssetError);
}

TEST_F(MicrophoneTest, TheRingReadsAcrossItsEndAndKeepsOutWhatWouldAlias) {
    const MicrophoneRing ring;
    Microphone::Feed(Sine(440, 1.4), Microphone::SAMPLE_RATE);
    Microphone::Feed(Sine(12000, 1), Microphone::SAMPLE_RATE);
    RunFor(0.8f);
    const int start = ring.Position();
    RunFor(0.5f);
    // A smaller position than at the start proves that the ring has wrapped, without which the
    // read would not cross its end.
    ASSERT_LT(ring.Position(), start);
    const std::vector<float> tone = ring.Read(start, ring.Position());
    EXPECT_NEAR(tone.size(), MicrophoneRing::SAMPLE_RATE / 2, 320);
    EXPECT_NEAR(Pitch(tone, MicrophoneRing::SAMPLE_RATE), 440, 0.1);
    EXPECT_NEAR(Peak(tone), 0.5f, 0.005f);

    RunFor(0.2f);
    const int later = ring.Position();
    RunFor(0.5f);
    EXPECT_LT(Peak(ring.Read(later, ring.Position())), 0.005f);
}

TEST_F(MicrophoneTest, ADeviceIsRecorded) {
    const std::vector<float> tone = Sine(440, 0.5);
    const auto input = folder.Path() / "microphone.raw";
    Files::WriteAtomically(input, {reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(float)});
    // The driver is chosen from the environment, so these are set before UseDevices. The disk
    // driver takes the input file's bytes as recorded samples.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    Audio::UseDevices();
    OpenCapture();
    while (raw.size() < tone.size()) {
        RunFrames();
        ASSERT_NE(Microphone::Name(), "");
        // The device delivers on its own thread in real time, so frames alone would spin without
        // giving it time.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(MaxDifference(raw, tone), 0);
}

}  // namespace
}  // namespace Velquor
