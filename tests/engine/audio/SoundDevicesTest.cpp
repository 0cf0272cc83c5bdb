/*
 * Checks how speakers and microphones are found, lost and found again while the game runs. The
 * fixture points SDL at a driver without devices and counts the change events; UseFiles then makes
 * file-backed devices appear. The environment is set before Audio::UseDevices and changed later,
 * so a switch takes effect at the next look for a device. Tests step over several looks with
 * RunFor and wait for device threads with RunUntilDevicesDo.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SampledSound.h"
#include "engine/audio/capture/Microphone.h"
#include "engine/audio/capture/VoiceCapture.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/Tones.h"

namespace Velquor {
namespace {

using namespace Tones;
using testing::ElementsAre;

/// A little longer than the time between two looks for a missing device.
constexpr double RETRY_SECONDS = 3.1;
/// How long a device's own thread may take to deliver, in real time.
constexpr double DEVICE_TIMEOUT_SECONDS = 10;

/// Starts on a machine without sound, whatever machine runs it: ALSA, with a configuration that names no device.
/// Devices appear when the test switches to SDL's disk driver, whose devices are files.
class SoundDevicesTest : public EngineTest {
protected:
    SoundDevicesTest() {
        // An empty configuration hides the real devices of the machine that runs the test.
        Files::WriteAtomically(folder.Path() / "alsa.conf", "");
        setenv("ALSA_CONFIG_PATH", (folder.Path() / "alsa.conf").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        // Subscribed before any test calls UseDevices, so the first change is counted as well.
        Audio::OnDeviceChanged.Subscribe(*this, [this] { ++deviceChanges; });
        Microphone::OnAvailabilityChanged.Subscribe(*this,
                                                    [this](bool isAvailable) { availability.push_back(isAvailable); });
    }

    // Changes the environment only. A device that is open already stays as it is.
    static void UseFiles(const std::filesystem::path& speakers, const std::filesystem::path& microphone = "") {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", speakers.c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", microphone.c_str(), 1);
        // The disk driver waits this many milliseconds between buffers in place of their playing
        // time.
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }

    /// Frames at a display's pace, for what the devices' threads do.
    bool RunUntilDevicesDo(const std::function<bool()>& condition) {
        // Real time is kept for this wait only, so that the long RunFor calls of the tests do not
        // take as long as they say.
        keepsRealTime = true;
        const bool happened = RunUntil(condition, DEVICE_TIMEOUT_SECONDS);
        keepsRealTime = false;
        return happened;
    }

    TemporaryFolder folder;
    int deviceChanges = 0;
    std::vector<bool> availability;
};

float PeakOfFile(const std::filesystem::path& path) {
    // A file that is not there yet reads as empty, so this can be polled. The division drops an
    // unfinished last sample: 10 bytes give 2 floats.
    const std::string bytes = Files::Read(path).value_or("");
    return Peak({reinterpret_cast<const float*>(bytes.data()), bytes.size() / sizeof(float)});
}

TEST_F(SoundDevicesTest, SpeakersThatComeLateOrComeBackAreTakenOnTheDriverThatHasThem) {
    Audio::UseDevices();
    // Looped, so that there is something to hear whenever speakers turn up.
    Audio::Play(std::make_shared<SampledSound>(Sine(440, 1), AudioFormat::SAMPLE_RATE), {}, {.loop = true});
    // 12.4 s hold several looks for speakers, yet the failure is logged once and no change is
    // reported.
    RunFor(4 * RETRY_SECONDS);
    EXPECT_EQ(Audio::OutputName(), "none");
    EXPECT_EQ(CountInLog("No speakers"), 1);
    EXPECT_EQ(CountInLog("Unknown PCM default"), 1) << "the sound library's own lines belong to that one";
    EXPECT_EQ(deviceChanges, 0);

    // These speakers fail at their first write. Those that take their place are there before that.
    UseFiles("/dev/full");
    ASSERT_TRUE(RunUntil([] { return Audio::OutputName() != "none"; }, RETRY_SECONDS));
    EXPECT_EQ(CountInLog("Found speakers on disk"), 1);
    const auto output = folder.Path() / "speakers.raw";
    UseFiles(output);
    // The peak can exceed 0.4 only if the loop, whose peak is 0.5, reaches the second speakers.
    ASSERT_TRUE(RunUntilDevicesDo([&] { return PeakOfFile(output) > 0.4f; }));
    EXPECT_EQ(CountInLog("The speakers were disconnected"), 1);
    EXPECT_EQ(CountInLog("Found speakers on disk"), 2);
    EXPECT_EQ(Audio::OutputName(), "disk");
    // Found, disconnected and found again.
    EXPECT_EQ(deviceChanges, 3);
}

TEST_F(SoundDevicesTest, AMicrophoneThatComesLateIsTakenOnTheDriverThatHasIt) {
    Audio::UseDevices();
    EXPECT_FALSE(Microphone::IsAvailable());
    const Ref<VoiceCapture> capture = Object::Create("Microphone")->Add<VoiceCapture>();
    std::vector<float> heard;
    capture->OnSamples.Subscribe(
        *capture, [&](Signal samples, CaptureFormat) { heard.insert(heard.end(), samples.begin(), samples.end()); });
    RunFor(4 * RETRY_SECONDS);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Microphone::Name(), "");
    EXPECT_EQ(CountInLog("No microphone"), 1);
    // Repeated looks that find nothing do not repeat the event.
    EXPECT_THAT(availability, ElementsAre(false));

    const std::vector<float> tone = Sine(440, 0.5);
    const auto input = folder.Path() / "microphone.raw";
    Files::WriteAtomically(input, {reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(float)});
    UseFiles("/dev/null", input);
    RunFor(RETRY_SECONDS);
    EXPECT_THAT(availability, ElementsAre(false, true));
    EXPECT_TRUE(Microphone::IsAvailable());
    // The microphone is available before its thread has delivered anything, so the samples need a
    // wait of their own.
    ASSERT_TRUE(RunUntilDevicesDo([&] { return heard.size() >= tone.size(); }));
    EXPECT_EQ(MaxDifference(heard, tone), 0);
    EXPECT_EQ(CountInLog("Found a microphone"), 1);
    // The same switch offered speakers too, and they were taken without being asked for.
    EXPECT_EQ(Audio::OutputName(), "disk");
}

TEST_F(SoundDevicesTest, AClosedMicrophoneIsLookedForOnlyWhenAsked) {
    Audio::UseDevices();
    RunFor(4 * RETRY_SECONDS);
    // No capture is open here, so unlike speakers the microphone is not looked for, however long
    // the game runs.
    EXPECT_TRUE(availability.empty());
    EXPECT_EQ(CountInLog("No microphone"), 0);

    // Asking makes it look. The second failure adds no further log line.
    EXPECT_FALSE(Microphone::IsAvailable());
    EXPECT_FALSE(Microphone::IsAvailable());
    EXPECT_EQ(CountInLog("No microphone"), 1);
    UseFiles("/dev/null", "/dev/zero");
    // Found within the call itself, as no frame runs after the switch.
    EXPECT_TRUE(Microphone::IsAvailable());
    EXPECT_THAT(availability, ElementsAre(false, true));
    EXPECT_EQ(Microphone::Name(), "") << "it is closed again";
}

}  // namespace
}  // namespace Velquor
